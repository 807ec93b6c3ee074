/*
 * Turns the exception being handled into an AutomationError. An AutomationError passes unchanged
 * and a std::exception keeps its text, while a UNO exception is first unwrapped so that the
 * message names the innermost exception's type.
 */
#include "office/bridge/automation_error.h"
#include "office/bridge/uno_runtime.h"

#include <com/sun/star/lang/WrappedTargetException.hpp>
#include <com/sun/star/lang/WrappedTargetRuntimeException.hpp>
#include <com/sun/star/reflection/InvocationTargetException.hpp>
#include <cppuhelper/exc_hlp.hxx>

namespace office::bridge_detail {

using css::uno::Any;

void RaiseCaught(const std::string& operation) {
  Any caught;
  try {
    throw;
  } catch (const AutomationError&) {
    throw;
  } catch (const css::uno::Exception&) {
    caught = cppu::getCaughtException();
  } catch (const std::exception& e) {
    throw AutomationError(operation, "", e.what());
  }
  // Unwrap the exception that a call through reflection or a wrapper carries inside.
  for (int depth = 0; depth < 4; ++depth) {
    // At most four wrapper layers are removed. An InvocationTargetException around an
    // IllegalArgumentException stops after one step, because the inner exception is no wrapper and
    // leaves `inner` empty.
    css::reflection::InvocationTargetException ite;
    css::lang::WrappedTargetException wte;
    css::lang::WrappedTargetRuntimeException wtre;
    Any inner;
    if (caught >>= ite)
      inner = ite.TargetException;
    else if (caught >>= wte)
      inner = wte.TargetException;
    else if (caught >>= wtre)
      inner = wtre.TargetException;
    if (!inner.hasValue()) break;
    caught = inner;
  }
  css::uno::Exception e;
  caught >>= e;
  // Extracting into the base Exception gives the Message of whichever UNO exception is left, and
  // the type name is that of this innermost exception.
  throw AutomationError(operation, ToUtf8(caught.getValueTypeName()), ToUtf8(e.Message));
}

}  // namespace office::bridge_detail
