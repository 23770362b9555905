// Registered objects: Put and Get with type numbers, peer links, and what
// Get does with numbers and data it cannot trust.

#include "ui/streams/streamable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/process_state.h"
#include "ui/streams/memory_stream.h"

namespace vx::ui {
namespace {

// A small tree of objects: each has a value, may link to a sibling by its
// index, and owns children read in a peer scope of their own.
class Node : public TStreamable {
 public:
  // The default value 0 is what the registered factory creates; Load fills the fields in
  // afterwards.
  explicit Node(int v = 0) : value(v) {}
  int value;
  // 0xFFFF is stored when there is no link. Load resolves only indices below the number of peers,
  // so an index out of that range gives null.
  std::uint16_t peer_index = 0xFFFF;
  Node* peer = nullptr;
  std::vector<std::unique_ptr<Node>> kids;

  Node* Add(int v) { return kids.emplace_back(std::make_unique<Node>(v)).get(); }

  // Writes the value, the peer index and the child count, then each child through Put, which
  // writes the child's type number before its data.
  void Store(TStream& s) const override {
    s.WriteI32(value);
    s.WriteU16(peer_index);
    s.WriteU16(static_cast<std::uint16_t>(kids.size()));
    for (const auto& k : kids) Put(s, k.get());
  }
  void Load(TStream& s) override {
    value = s.ReadI32();
    peer_index = s.ReadU16();
    // The link is resolved in a callback that receives the peers list, so an index may point to a
    // sibling that is read after this one.
    s.DeferLink([this](std::span<TStreamable* const> peers) {
      peer = peer_index < peers.size() ? dynamic_cast<Node*>(peers[peer_index]) : nullptr;
    });
    // At most 100 children are allowed, and each takes at least 2 bytes, since its two-byte type
    // number comes first.
    const std::size_t n = s.ReadCount(100, 2);
    s.OpenPeerScope();
    std::vector<TStreamable*> raw;
    // The loop stops on a failed stream or a null child. ClosePeerScope is still called with the
    // children read so far, so every OpenPeerScope has a matching close.
    for (std::size_t i = 0; i < n && s.Ok(); ++i) {
      auto k = GetAs<Node>(s);
      if (k == nullptr) break;
      raw.push_back(k.get());
      kids.push_back(std::move(k));
    }
    s.ClosePeerScope(raw);
  }
};

class Other : public TStreamable {
 public:
  void Store(TStream&) const override {}
  void Load(TStream&) override {}
};

// Derives from a registered type but is not registered itself; Put refuses it with kFormatError.
class Unregistered : public Node {};

constexpr std::uint16_t kNodeId = 1000;
constexpr std::uint16_t kOtherId = 1001;

class StreamableTest : public ::testing::Test {
 protected:
  // Process state is reset before and after each test. The two types are registered under their
  // numbers, with factories that make empty objects for Load to fill.
  void SetUp() override {
    test::ResetProcessState();
    RegisterType<Node>(kNodeId, [] { return std::make_unique<Node>(); });
    RegisterType<Other>(kOtherId, [] { return std::make_unique<Other>(); });
  }
  void TearDown() override { test::ResetProcessState(); }
  static std::vector<std::uint8_t> Written(const TStreamable* object) {
    TMemoryStream out;
    Put(out, object);
    EXPECT_TRUE(out.Ok());
    return out.Bytes();
  }
  // A root with three children linking forwards and backwards, and a grandchild.
  static std::unique_ptr<Node> Sample() {
    // Children a and c link to each other by index (2 and 0); the middle child keeps 0xFFFF and so
    // has no peer.
    auto root = std::make_unique<Node>(1);
    Node* a = root->Add(10);
    root->Add(20);
    Node* c = root->Add(30);
    a->peer_index = 2;
    c->peer_index = 0;
    c->Add(31);
    return root;
  }
};

TEST_F(StreamableTest, AnObjectComesBackWithItsTypeChildrenAndLinks) {
  const std::vector<std::uint8_t> bytes = Written(Sample().get());
  // The first two bytes are the root's type number, low byte first.
  EXPECT_EQ(bytes[0] | (bytes[1] << 8), kNodeId);
  TMemoryStream in(bytes);
  std::unique_ptr<Node> back = GetAs<Node>(in);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back->value, 1);
  ASSERT_EQ(back->kids.size(), 3u);
  EXPECT_EQ(back->kids[0]->peer, back->kids[2].get()) << "a link to a sibling read later";
  EXPECT_EQ(back->kids[2]->peer, back->kids[0].get()) << "a link to a sibling read earlier";
  EXPECT_EQ(back->kids[1]->peer, nullptr);
  ASSERT_EQ(back->kids[2]->kids.size(), 1u);
  EXPECT_EQ(back->kids[2]->kids[0]->value, 31);
  EXPECT_EQ(back->peer, nullptr) << "the root has no peers";
}

TEST_F(StreamableTest, NullIsNumberZeroAndReadsAsNothingWithoutFailing) {
  EXPECT_EQ(Written(nullptr), (std::vector<std::uint8_t>{0, 0}));
  TMemoryStream in(Written(nullptr));
  EXPECT_EQ(Get(in), nullptr);
  EXPECT_TRUE(in.Ok());
}

TEST_F(StreamableTest, UnknownTypesFailTheStream) {
  Unregistered unregistered;
  TMemoryStream out;
  Put(out, &unregistered);
  EXPECT_EQ(out.Status(), StreamStatus::kFormatError) << "a derived type is not its base";

  // The first two bytes are a type number with no registered type.
  const std::vector<std::uint8_t> unknown_number = {0x39, 0x30, 1, 2, 3};
  TMemoryStream in(unknown_number);
  EXPECT_EQ(Get(in), nullptr);
  EXPECT_EQ(in.Status(), StreamStatus::kFormatError);

  TMemoryStream other(Written(std::make_unique<Other>().get()));
  // Asking for a Node when the stream holds an Other gives null and fails the stream.
  EXPECT_EQ(GetAs<Node>(other), nullptr) << "an object of another type than asked for";
  EXPECT_FALSE(other.Ok());
}

TEST_F(StreamableTest, EveryShortenedStreamGivesNothing) {
  const std::vector<std::uint8_t> bytes = Written(Sample().get());
  // Every prefix shorter than the full stream, including an empty one, gives null and a failed
  // stream.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    SCOPED_TRACE(n);
    TMemoryStream in(std::span<const std::uint8_t>(bytes).first(n));
    EXPECT_EQ(Get(in), nullptr);
    EXPECT_FALSE(in.Ok());
  }
}

TEST_F(StreamableTest, NestingIsLimited) {
  const auto chain = [](int depth) {
    auto root = std::make_unique<Node>(0);
    Node* n = root.get();
    for (int i = 1; i < depth; ++i) n = n->Add(i);
    return root;
  };
  // A chain kMaxDepth objects deep, each one the child of the one before, still loads. One level
  // more gives null with kFormatError.
  TMemoryStream deepest(Written(chain(TStream::kMaxDepth).get()));
  EXPECT_NE(Get(deepest), nullptr);
  TMemoryStream too_deep(Written(chain(TStream::kMaxDepth + 1).get()));
  EXPECT_EQ(Get(too_deep), nullptr);
  EXPECT_EQ(too_deep.Status(), StreamStatus::kFormatError);
}

}  // namespace
}  // namespace vx::ui
