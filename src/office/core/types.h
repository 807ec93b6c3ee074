#pragma once

#include "office/bridge/exceptions.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace office {

// The host's colour: 32 bits, red in the lowest byte (0x00BBGGRR).
using TColor = uint32_t;

// Root of the library's classes; change handlers receive the object that changed.
class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A set of the members of an enumeration whose ordinals are below 32.
template <class E>
class EnumSet {
public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<E> members) {
    for (E m : members) bits_ |= Bit(m);
  }
  constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
  constexpr EnumSet& Include(E member) {
    bits_ |= Bit(member);
    return *this;
  }
  constexpr EnumSet& Exclude(E member) {
    bits_ &= ~Bit(member);
    return *this;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(EnumSet other) const { return bits_ == other.bits_; }
  constexpr bool operator!=(EnumSet other) const { return bits_ != other.bits_; }

private:
  static constexpr uint32_t Bit(E member) { return uint32_t{1} << static_cast<unsigned>(member); }
  uint32_t bits_ = 0;
};

// How OpenDocument loads a file.
enum TOpenOMItem : uint8_t { oomHidden, oomAsTemplate, oomReadOnly };
using TOpenOM = EnumSet<TOpenOMItem>;

// The office's macro execution mode, passed on load as its ordinal.
enum TOpenMM : uint8_t {
  ommNever,
  ommList,
  ommAlways,
  ommConfig,
  ommAlwaysNoWarn,
  ommConfigReject,
  ommConfigApprove,
  ommListNoWarn,
  ommListSignedWarn,
  ommListSignedNoWarn
};

// Search options of ReplaceAll.
enum TOpenRPItem : uint8_t { orpWholeWords, orpCaseSensitive };
using TOpenRP = EnumSet<TOpenRPItem>;

}  // namespace office
