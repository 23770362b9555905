/*
 * Keeps one process-wide registry that maps stream numbers to loaders and exact runtime types to
 * numbers. Objects are written and read as a 16-bit number followed by their own data. Put finds
 * the number from the object's dynamic type; Get finds the loader, tracks nesting depth around
 * Load, and returns nothing once the stream has failed.
 */
#include "ui/streams/streamable.h"

#include <map>
#include <unordered_map>

namespace vx::ui {
namespace {

// The registry the program fills at start (and tests fill as they need).
struct Registry {
  std::map<std::uint16_t, StreamLoader> loaders;
  std::unordered_map<std::type_index, std::uint16_t> ids;
};

Registry& TheRegistry() {
  // The registry is a function-local static, built on its first use.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterType(std::uint16_t id, std::type_index type, StreamLoader loader) {
  // 0 is reserved for a null object, so it is never registered.
  if (id == 0 || !loader) return;
  Registry& r = TheRegistry();
  r.loaders[id] = std::move(loader);
  // Registering a type again points it at the new number; the loader under the old number stays.
  r.ids.insert_or_assign(type, id);
}

std::uint16_t RegisteredId(const TStreamable& object) {
  const Registry& r = TheRegistry();
  const auto it = r.ids.find(std::type_index(typeid(object)));
  return it == r.ids.end() ? 0 : it->second;
}

void ClearRegisteredTypes() { TheRegistry() = Registry{}; }

bool IsRegistered(std::uint16_t id) { return TheRegistry().loaders.contains(id); }

void Put(TStream& stream, const TStreamable* object) {
  if (object == nullptr) {
    stream.WriteU16(0);
    return;
  }
  const std::uint16_t id = RegisteredId(*object);
  stream.WriteU16(id);
  // The 0 already written reads back as a null object, and the format error marks the stream as
  // failed.
  if (id == 0) {
    stream.Error(StreamStatus::formatError);
    return;
  }
  object->Store(stream);
}

std::unique_ptr<TStreamable> Get(TStream& stream) {
  const std::uint16_t id = stream.ReadU16();
  if (!stream.Ok() || id == 0) return nullptr;
  const Registry& r = TheRegistry();
  const auto it = r.loaders.find(id);
  if (it == r.loaders.end()) {
    stream.Error(StreamStatus::formatError);
    return nullptr;
  }
  if (!stream.EnterObject()) return nullptr;
  std::unique_ptr<TStreamable> object = it->second();
  if (object != nullptr) object->Load(stream);
  // The depth is decreased even after a failed Load, so later reads start from the right depth.
  stream.LeaveObject();
  // An object whose Load failed is destroyed and never returned.
  if (!stream.Ok()) return nullptr;
  return object;
}

}  // namespace vx::ui
