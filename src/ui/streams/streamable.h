#pragma once
// Registered objects: every type that can be written to a stream has a
// registration number and a loader that makes a blank object of the type.
// Put writes the number and then the object's own data (Store); Get reads the
// number, makes the blank object and lets it read its data (Load).
//
// Get never trusts the stream: number 0 is a null object, an unregistered
// number or data that fail to read give nothing, and the stream is left
// failed so that whoever reads around it gives up too.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "ui/streams/stream.h"

namespace vx::ui {

class TStreamable {
 public:
  virtual ~TStreamable() = default;
  // Writes the object's data; Load of the same type reads it back.
  virtual void Store(TStream& stream) const = 0;
  // Reads the data Store wrote into a blank object made by the type's loader.
  // Failures are left in the stream's error state.
  virtual void Load(TStream& stream) = 0;
};

using StreamLoader = std::function<std::unique_ptr<TStreamable>()>;

// Registers the exact type `type` under `id` (not 0), with the loader that
// makes a blank object of it. Registering again replaces the earlier entry.
void RegisterType(std::uint16_t id, std::type_index type, StreamLoader loader);
template <class T>
void RegisterType(std::uint16_t id, StreamLoader loader) {
  RegisterType(id, std::type_index(typeid(T)), std::move(loader));
}
// The number `object`'s exact type is registered under; 0 when it is not.
std::uint16_t RegisteredId(const TStreamable& object);
// Forgets every registration, as before the program registers its types.
void ClearRegisteredTypes();
bool IsRegistered(std::uint16_t id);

// Writes the object's number and its data; a null object is written as 0.
// An object of an unregistered type leaves the stream with a format error.
void Put(TStream& stream, const TStreamable* object);
// Reads one object. nullptr for a null object, and — with the stream
// failed — for an unregistered number, data that cannot be read, or objects
// nested deeper than TStream::kMaxDepth.
std::unique_ptr<TStreamable> Get(TStream& stream);

// Get for an object that must be of type T: anything else fails the stream.
template <class T>
std::unique_ptr<T> GetAs(TStream& stream) {
  std::unique_ptr<TStreamable> object = Get(stream);
  if (object == nullptr) return nullptr;
  if (auto* typed = dynamic_cast<T*>(object.get())) {
    object.release();
    return std::unique_ptr<T>(typed);
  }
  stream.Error(StreamStatus::formatError);
  return nullptr;
}

}  // namespace vx::ui
