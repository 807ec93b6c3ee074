#pragma once

// The bridge's connection to the UNO runtime: the local component context (type library, core
// reflection, type converter) and the connection to the office. Included by the bridge only.

#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XSingleServiceFactory.hpp>
#include <com/sun/star/reflection/XIdlReflection.hpp>
#include <com/sun/star/script/XInvocation2.hpp>
#include <com/sun/star/script/XTypeConverter.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <string>

namespace office::bridge_detail {

namespace css = com::sun::star;

// The local UNO runtime, created on first use.
const css::uno::Reference<css::uno::XComponentContext>& LocalContext();
const css::uno::Reference<css::reflection::XIdlReflection>& Reflection();
const css::uno::Reference<css::script::XTypeConverter>& Converter();

struct Node;
// An invocation adapter, made in the office the object came from, for the object.
css::uno::Reference<css::script::XInvocation2> CreateInvocation(const Node& object);

// Raises the exception being handled as AutomationError, naming the failed operation. Call it
// only inside a catch block.
[[noreturn]] void RaiseCaught(const std::string& operation);

std::string ToUtf8(const rtl::OUString& text);
std::string LowerAscii(std::string text);
rtl::OUString FromUtf8(const std::string& text);

}  // namespace office::bridge_detail
