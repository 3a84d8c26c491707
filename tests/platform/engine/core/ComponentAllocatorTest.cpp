/*
 * Checks where components end up in memory, using only the engine's own calls. Components are made
 * through AddComponent and given back in two steps: Destroy marks one, and ProcessDestructions
 * carries the removal out, so each test that looks at released memory calls both in that order.
 * Apart from the slab count, which is asked of ComponentAllocator directly, the tests judge by
 * addresses and by what GetComponent returns.
 */
#include "platform/engine/core/ComponentAllocator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

namespace engine {
namespace {

class Small : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Large : public Behaviour {
public:
    std::array<std::byte, 4096> payload{};
};

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(ComponentAllocatorTest, ComponentsMadeInARowSitSideBySide) {
    Engine engine;
    std::vector<Small*> made;
    made.reserve(8);
    for (int i = 0; i < 8; ++i) made.push_back(&engine.CreateObject("T").AddComponent<Small>());
    // Objects, transforms and names are allocated in between, but not among the components.
    std::size_t adjacent = 0;
    // The expected distance is the size rounded up to a multiple of 16: a size of 40 gives 55 / 16
    // = 3, times 16 = 48. The addresses are unsigned, so a component placed below its predecessor
    // wraps to a huge difference and counts as not adjacent.
    for (std::size_t i = 1; i < made.size(); ++i) adjacent += Address(made[i]) - Address(made[i - 1]) == (sizeof(Small) + 15) / 16 * 16;
    // Eight components form seven neighbouring pairs, of which six must match.
    EXPECT_GE(adjacent, made.size() - 2);  // a slab may end between two of them
    for (Small* component : made) EXPECT_EQ(Address(component) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
}

TEST(ComponentAllocatorTest, AReleasedBlockServesTheNextComponentOfItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer released blocks stay poisoned";
#endif
    Engine engine;
    GameObject& object = engine.CreateObject("T");
    Small* first = &object.AddComponent<Small>();
    engine.Destroy(*first);
    engine.ProcessDestructions();
    // The old pointer serves only as an address to compare with; it is not dereferenced after the
    // destruction.
    EXPECT_EQ(&object.AddComponent<Small>(), first);
}

TEST(ComponentAllocatorDeathTest, AUseOfADestroyedComponentIsReportedUnderAddressSanitizer) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only AddressSanitizer reports it";
#endif
    Engine engine;
    Small* destroyed = &engine.CreateObject("T").AddComponent<Small>();
    engine.Destroy(*destroyed);
    engine.ProcessDestructions();
    // The statement runs in a child process, so the abort it provokes doesn't end the test run.
    EXPECT_DEATH(destroyed->Update(), "use-after-poison");
}

TEST(ComponentAllocatorTest, TheSlabsHeldStayBoundedByTheComponentsAliveAtOnce) {
    Engine engine;
    auto makeAndDestroyManyComponents = [&engine] {
        GameObject& object = engine.CreateObject("Crowd");
        for (int i = 0; i < 5000; ++i) object.AddComponent<Small>();  // several slabs' worth
        engine.Destroy(object);
        engine.ProcessDestructions();
    };
    makeAndDestroyManyComponents();
    // The first round sets the baseline. Comparing two readings avoids tying the test to a slab
    // size or to slabs already held before it.
    const std::size_t afterOneRound = ComponentAllocator::SlabsHeld();
    for (int round = 0; round < 3; ++round) makeAndDestroyManyComponents();
    EXPECT_EQ(ComponentAllocator::SlabsHeld(), afterOneRound);
}

TEST(ComponentAllocatorTest, LargeComponentsAreMadeAndDestroyed) {
    Engine engine;
    GameObject& object = engine.CreateObject("T");
    Large& large = object.AddComponent<Large>();
    // Writing the last byte reaches the far end of the 4096-byte payload, so a block that is too
    // short has a chance to show.
    large.payload.back() = std::byte{7};
    EXPECT_EQ(object.GetComponent<Large>(), &large);
    engine.Destroy(large);
    engine.ProcessDestructions();
    EXPECT_EQ(object.GetComponent<Large>(), nullptr);
}

}  // namespace
}  // namespace engine
