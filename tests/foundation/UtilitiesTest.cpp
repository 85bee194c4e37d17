/*
 * Puts the foundation layer's small helpers through their ordinary use and their edge cases, one
 * helper or one trait of it to a test. Tests that count log lines, create objects, draw random
 * numbers or set the clock open a Sandbox first; tests of plain values do without one. Misuse is
 * checked from two sides: the data stays as it was, and the log holds the expected number of
 * messages.
 */
#include "foundation/utilities/ExtensionMethodsList.h"
#include "foundation/utilities/FixedSizedQueue.h"
#include "foundation/utilities/ItemPooler.h"
#include "foundation/utilities/SceneSingleton.h"
#include "foundation/utilities/SerializableDictionary.h"
#include "foundation/utilities/TimeUtils.h"
#include "tests/support/Harness.h"

using testing::ElementsAre;

namespace {
struct Keeper : SceneSingleton<Keeper> {};
} // namespace

TEST(SceneSingleton, FindsTheFirstWarnsOnceAndLooksAgainWhenItIsGone) {
    Sandbox game;
    EXPECT_FALSE(Keeper::Instance());

    const auto first = Object::Create("first").Add<Keeper>(), second = Object::Create("second").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    Keeper::SetActive(false);
    EXPECT_EQ(Keeper::Instance(), first);
    // Two lookups have succeeded by now while two keepers exist, so a count of 1 means that the
    // warning is not repeated.
    EXPECT_EQ(game.Logged("There is more than one manager of this type in this scene : Keeper"), 1);

    Destroy(first->object());
    game.Step();
    EXPECT_EQ(Keeper::Instance(), second);
}

TEST(Lists, ShiftBothWaysAndMisuseChangesNothing) {
    using namespace ExtensionMethodsList;
    Sandbox game;
    std::vector list{1, 2, 3, 4};
    Shift(list, 1);
    EXPECT_THAT(list, ElementsAre(4, 1, 2, 3));
    // Negative amounts move left: 4 1 2 3 moved three to the left is 3 4 1 2. A shift by 0 changes
    // nothing and logs nothing.
    Shift(list, -3);
    Shift(list, 0);
    EXPECT_THAT(list, ElementsAre(3, 4, 1, 2));

    // The amount must be smaller than the size in either direction, so 4 is refused for four
    // elements. The smallest int has no positive counterpart, so it must be refused without being
    // negated.
    Shift(list, 4);
    Shift(list, std::numeric_limits<int>::min());
    Swap(list, 2, 4);
    Swap(list, -1, 0);
    EXPECT_THAT(list, ElementsAre(3, 4, 1, 2));
    EXPECT_EQ(game.Logged("Can't shift, the list does not have enough elements"), 2);
    EXPECT_EQ(game.Logged("out of range : 4 > 4"), 1);
    EXPECT_EQ(game.Logged("out of range : -1 > 4"), 1);
    EXPECT_EQ(GetRandomValue(std::vector<std::string>()), "");
}

TEST(Lists, AShuffleKeepsEveryElementAndRepeatsForASeed) {
    Sandbox game;
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = [&](int seed) {
        std::vector list = sorted;
        // Seeding right before the shuffle, on a fresh copy of the list, makes the order depend on
        // the seed alone.
        Random::Seed(seed);
        ExtensionMethodsList::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));
    EXPECT_TRUE(ExtensionMethodsList::ContainsAll(shuffled(7), sorted));
    EXPECT_FALSE(ExtensionMethodsList::ContainsAll(sorted, {1, 9}));
}

TEST(ItemPooler, HandsOutWhateverIsInactiveAndGrowsWhenNothingIs) {
    using Tarvell::Pooling::ItemPooler;
    Sandbox game;
    const auto pool = Instantiate(Template<ItemPooler>("Pool", [](Object& root) {
        const auto pooler = root.Add<ItemPooler>();
        pooler->m_prefab = Template<>("Item", [](Object&) {});
        pooler->m_initialSize = 1;
        pooler->m_setAsParent = true;
        return pooler;
    }));
    const auto first = pool->GetItemFromPool();
    EXPECT_EQ(pool->object().childCount(), 1);
    // Items are handed out inactive. Until the caller activates one, the pool still counts it as
    // free.
    EXPECT_FALSE(first->activeSelf());

    first->SetActive(true);
    EXPECT_NE(pool->GetItemFromPool(), first);
    // The item's own flag stays on, but under a sleeping parent it is inactive in the hierarchy,
    // and that is what frees it.
    first->SetParent(Object::Create("asleep").SetActive(false));
    EXPECT_EQ(pool->GetItemFromPool(), first);
}

TEST(SerializableDictionary, ReadsWhatItWritesAndRefusesListsThatDoNotPair) {
    using Prices = SerializableDictionary<std::string, int>;
    const auto read = [](const char* text) { return FromJson<Prices>(Json::Parse(text)); };
    EXPECT_EQ(FromJson<Prices>(ToJson(read(R"({"keys": ["a", "b"], "values": [1, 2]})"))).at("b"), 2);
    EXPECT_THAT([&] { read(R"({"keys": ["a", "b", "c"], "values": [1, 2]})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("there are 3 keys and 2 values")));
    EXPECT_THROW(read(R"({"keys": ["a", "a"], "values": [1, 2]})"), JsonError);
}

TEST(FixedSizedQueue, KeepsTheNewest) {
    FixedSizedQueue<int> queue;
    // The limit is still unset here, and the queue keeps nothing.
    queue.Enqueue(0);
    EXPECT_THAT(queue.GetList(), ElementsAre());
    queue.Limit = 3;
    for (int item : {1, 2, 3, 4}) queue.Enqueue(item);
    EXPECT_THAT(queue.GetList(), ElementsAre(2, 3, 4));
}

TEST(TimeUtils, CountdownsDropDaysAndShowHoursOnlyWhenThereAreAny) {
    // 26 hours and 5 seconds lose a whole day and leave 2:00:05.
    for (auto [seconds, text] : {std::pair{3723, "1:02:03"}, {3599, "59:59"}, {26 * 3600 + 5, "2:00:05"}, {0, "00:00"}})
        EXPECT_EQ(TimeUtils::GetTimeString(TimeSpan::FromSeconds(seconds)), text);
}

TEST(TimeUtils, ADamagedTimestampCountsAsNotSetAndIsLoggedOnce) {
    Sandbox game;
    game.clock.now = DateTime(2024, 7, 4, 18, 5, 9) + TimeSpan::FromSeconds(0.5);
    EXPECT_EQ(TimeUtils::GetFormattedNow(), "07/04/2024 18:05:09");
    EXPECT_EQ(TimeUtils::GetElapsedTime("07/04/2024 18:06:09").totalSeconds(), -59.5);

    for (const char* timestamp : {"", "13/45/2024 99:00:00"}) {
        EXPECT_EQ(TimeUtils::GetElapsedTime(timestamp).ticks, 0);
        EXPECT_FALSE(TimeUtils::IsSet(timestamp));
    }
    // The damaged text is read twice but logged once, and the empty one is not logged at all.
    EXPECT_EQ(game.Logged("timestamp"), 1);
}
