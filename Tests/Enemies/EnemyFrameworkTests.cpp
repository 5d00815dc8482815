// What every enemy shares: health values and their callbacks, the attack state's
// timing, push-back, death (drops, the pending bite, the body's removal) and the
// trigger spheres.
#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Enemies/EnemyFixture.h"
#include "Modules/Inventory/ItemPicker.h"
#include "Engine/Animation/PartAnimationClip.h"
#include "Scripts/Core/Enemies/EnemyAnimEventProcessor.h"
#include "Scripts/Core/Enemies/EnemyAttackState.h"
#include "Scripts/Core/Enemies/EnemyModelData.h"
#include "Scripts/Core/Enemies/EnemyHealthStat.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/Enemies/EnemyStateMachine.h"
#include "Scripts/Core/Items/ItemData.h"

namespace {

using namespace TestSupport;
using namespace Tolvarin::Core::Enemies;

// Checks what enemies have in common, from the health stat alone up to a whole enemy on a running
// world. The enemy tests fill an EnemyData, let MakeEnemy build a TestEnemy with its two trigger
// spheres, add a FakePlayer and run frames; what happened is then read from the hits and pushes
// the player recorded and the animation triggers the enemy recorded. The state machine is tested
// without a world, and the last test checks the shipped model files against the trigger and event
// names the code uses.
TEST(EnemyHealthStat, ClampsAndReportsChangesAboveTheThreshold) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        std::vector<float> values;   // after each hit
        std::vector<float> changes;  // change callbacks
        int zeros;                   // zero-health callbacks
    };
    // In the first row 10 falls to 6, 2 and then, clamped from -2, to 0; the fourth hit finds the
    // health at 0 and calls nothing back. In the second row the value does move, but a change of
    // 0.005 is too small to be reported.
    const Case cases[] = {
        {"three hits of 4 kill, a fourth is ignored", {4, 4, 4, 4}, {6, 2, 0, 0}, {6, 2, 0}, 1},
        {"a tiny hit changes the value silently", {0.005f}, {9.995f}, {}, 0},
        {"an overkill clamps at 0", {25}, {0}, {0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyHealthStat health(10, 10);
        std::vector<float> changes;
        int zeros = 0;
        auto a = health.OnValueChangedEvent.Subscribe([&](float v) { changes.push_back(v); });
        auto b = health.OnZeroHealthEvent.Subscribe([&] { ++zeros; });
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            health.ReduceValue(c.hits[i]);
            // 9.995 has no exact float form, so values are compared with a tolerance; the reported
            // changes are whole numbers and can be compared exactly.
            EXPECT_NEAR(health.Value(), c.values[i], 1e-5f) << "after hit " << i;
        }
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(zeros, c.zeros);
    }
    EnemyHealthStat health(10, 10);
    // At full health 10 + 5 has to stay 10.
    health.ReplenishValue(5);
    EXPECT_EQ(health.Value(), 10.0f) << "never above the maximum";
}

// A kind of its own: it attacks with the shared attack state and never moves.
class TestEnemy : public BaseEnemyEntity {
public:
    EnemyReachZone* chase = nullptr;
    EnemyReachZone* attack = nullptr;
    std::vector<std::string> triggers;
    int effects = 0;

    EnemyReachZone* ChaseZone() const override { return chase; }
    EnemyReachZone* AttackZone() const override { return attack; }
    void TriggerAnimation(const std::string& name) override { triggers.push_back(name); }
    void SetAnimation(const std::string&, bool) override {}
    // Reports the way as free but leaves the position alone, so the distances a test sets up hold
    // for its whole run.
    bool TryMoveToTarget(glm::vec3, float) override { return true; }
    void LookAtTarget(glm::vec3) override {}
    bool CanChase() override { return chase->HasTarget(); }
    bool CanAttack() override { return attack->HasTarget(); }
    void PlayTakeDamageEffect() override { ++effects; }
    // The state exists only once Start has run, so the name is empty before the first frame.
    std::string StateName() const override { return state ? state->Name() : ""; }

    // Runs on a later frame than MakeEnemy, so the zones and the data are already set when the
    // attack state begins.
    void Start() override {
        CreateHealth();
        state = std::make_unique<EnemyAttackState>(this);
        state->Begin();
    }
    // There is no state machine here: the one attack state is updated for as long as updates run,
    // with or without a target, and the push-back check follows it independently of the attacks.
    void Update() override {
        state->Update();
        CheckPushBack();
    }
    std::unique_ptr<EnemyAttackState> state;
};

class EnemyFramework : public EnemyFixture {
protected:
    // Builds the enemy under the controller's object with two child spheres, then hands over the
    // data. The caller has to set the data fields it cares about first, since Init already
    // receives them.
    TestEnemy* MakeEnemy(EnemyData& data, glm::vec3 at) {
        auto* go = Engine::GameObject::Create("TestEnemy", &controllerObject->transform());
        auto* enemy = go->AddComponent<TestEnemy>();
        // Looping over the addresses of the two fields lets one body create each zone and store it
        // in the right field.
        for (EnemyReachZone** zone : {&enemy->chase, &enemy->attack}) {
            auto* z = Engine::GameObject::Create("Zone", &go->transform());
            z->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
            *zone = z->AddComponent<EnemyReachZone>();
        }
        // A reach of 20 takes in the player positions of these tests, the farthest being 5 away,
        // so chasing is never what limits them.
        enemy->chase->Init(20.0f);
        enemy->Init(&data, at, waterHeight, worldBounds);
        return enemy;
    }
    // The enemy gets the address of this member. It outlives the enemy's updates because the
    // fixture object is destroyed only after TearDown.
    EnemyData data;
};

// With an interval of 2 s and a bite delay of 0.1 s, hits land near 1.1, 3.1 and 5.1 s. The next
// would come at 7.1 s, so a run of 6 s sees exactly three.
TEST_F(EnemyFramework, AttacksHalfAnIntervalAfterEnteringThenEveryInterval) {
    data.SimpleAttack.TimeBetweenAttack = 2.0f;
    data.SimpleAttack.AttackAnimDelay = 0.1f;
    data.SimpleAttack.AttackDamage = 5.0f;
    data.PushBackDistanceThreshold = 0.0f;  // only the attacks push
    TestEnemy* enemy = MakeEnemy(data, {4, 0, 4});
    FakePlayer* player = AddPlayer({5.5f, 0, 4});
    const float start = Engine::Time::time();
    Frames(60 * 6);
    ASSERT_EQ(player->hits.size(), 3u);
    // Frames of 1/60 s: each wait ends on the first frame past it.
    const float frame = 1.0f / 60.0f;
    EXPECT_NEAR(player->hits[0].time - start, 1.0f + 0.1f, 3 * frame) << "half an interval, then the bite's delay";
    for (int i = 1; i < 3; ++i) {
        const float gap = player->hits[i].time - player->hits[i - 1].time;
        // A gap may run a few frames over the interval but must not fall short of it; the lower
        // tolerance covers float rounding only.
        EXPECT_GE(gap, 2.0f - 1e-4f) << "hit " << i;
        EXPECT_LE(gap, 2.0f + 3 * frame) << "hit " << i;
    }
    for (const auto& hit : player->hits) EXPECT_EQ(hit.damage, 5.0f);
    EXPECT_EQ(player->pushes.size(), 3u) << "each landed attack pushes the player back";
    EXPECT_EQ(enemy->triggers, std::vector<std::string>({"Attack", "Attack", "Attack"}));
}

// The first attack would come after half of 100 s, far beyond the 4 s run, so the pushes seen here
// come from CheckPushBack alone. FakePlayer only records a push and stays 0.5 away, so it is too
// close the whole time: one push at the start and one after each full second give three or four.
TEST_F(EnemyFramework, PushesAPlayerTooCloseAtMostOncePerSecond) {
    data.SimpleAttack.TimeBetweenAttack = 100.0f;
    MakeEnemy(data, {4, 0, 4});
    FakePlayer* player = AddPlayer({4.5f, 0, 4});
    Frames(60 * 4);
    ASSERT_GE(player->pushes.size(), 3u);
    EXPECT_LE(player->pushes.size(), 4u);
    for (std::size_t i = 1; i < player->pushes.size(); ++i)
        EXPECT_GT(player->pushes[i] - player->pushes[i - 1], 1.0f - 1e-4f);
    EXPECT_TRUE(player->hits.empty());
}

TEST_F(EnemyFramework, DeathStopsThePendingAttackDropsOnceAndRemovesTheBody) {
    data.MaxHealth = 10.0f;
    data.SimpleAttack.TimeBetweenAttack = 2.0f;
    data.SimpleAttack.AttackAnimDelay = 0.5f;
    data.DestroyAfterDeathTime = 1.0f;
    TestEnemy* enemy = MakeEnemy(data, {4, 0, 4});
    FakePlayer* player = AddPlayer({5.0f, 0, 4});
    int deaths = 0;
    auto sub = enemy->OnDeathEvent.Subscribe([&](BaseEnemyEntity*) { ++deaths; });
    // The bite starts at 1 s and would land at 1.5 s.
    ASSERT_TRUE(RunUntil([&] { return !enemy->triggers.empty(); }, 2.0f));
    // All four hits fall in one frame, between the bite's trigger and its landing 0.5 s later.
    // Health goes 10, 6, 2, 0, so the third hit kills.
    for (float hit : {4.0f, 4.0f, 4.0f, 4.0f}) enemy->TakeDamage(hit);
    EXPECT_EQ(enemy->Health(), 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(enemy->effects, 3) << "the fourth hit on the dead enemy is ignored";
    EXPECT_EQ(enemy->triggers.back(), BaseEnemyEntity::DEATH_ANIM_TRIGGER);
    EXPECT_FALSE(enemy->chase->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->attack->gameObject()->activeSelf());
    // The reference turns false once the object is destroyed, while the plain enemy pointer must
    // not be used after that.
    Engine::Ref<Engine::GameObject> body(enemy->gameObject());
    // 40 frames are about 0.67 s, past the bite's 0.5 s delay but short of the 1 s removal. The
    // next 60 bring the total to about 1.67 s, when the body must be gone.
    Frames(40);
    EXPECT_TRUE(player->hits.empty()) << "no bite lands after death";
    Frames(60);
    EXPECT_FALSE(body) << "the body is gone after its delay";
}

// Four drops around (6, 3, 6) at radius 2 stand 90 degrees apart, starting at +x and turning
// through +y: the first is at x 6 + 2 = 8, the second at y 3 + 2 = 5. z stays 6 throughout.
TEST_F(EnemyFramework, DropsSitOnAVerticalCircleInTableOrder) {
    const BlockData* blocks[] = {stone, glass, flower, Block("Dirt")};
    // A range of 2 to 2 and a chance of 1 take the randomness out, so each entry must give one
    // picker holding 2.
    for (const BlockData* b : blocks) data.DropItems.emplace_back(b, Vastel::Common::Utils::IntRange{2, 2}, 1.0f);
    data.SpawnRadius = 2.0f;
    data.PickupRadius = 3.0f;
    TestEnemy* enemy = MakeEnemy(data, {6, 3, 6});
    Frames(1);
    enemy->DropItems();
    const glm::vec3 expected[] = {{8, 3, 6}, {6, 5, 6}, {4, 3, 6}, {6, 1, 6}};  // right, above, left, below
    std::vector<Corvane::Stockroom::ItemPicker*> pickers = Engine::Runtime::Get().FindObjectsOfType<Corvane::Stockroom::ItemPicker>();
    ASSERT_EQ(pickers.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Pickers are found by their item because the search order isn't relied on; each block
        // stands in the table once, so the match is unique.
        auto it = std::find_if(pickers.begin(), pickers.end(), [&](auto* p) { return p->Data == blocks[i]; });
        ASSERT_NE(it, pickers.end());
        const glm::vec3 at = (*it)->transform().position();
        EXPECT_NEAR(glm::distance(at, expected[i]), 0.0f, 1e-4f);
        EXPECT_EQ((*it)->Quantity, 2);
    }
}

TEST_F(EnemyFramework, AnEmptyTableOrFailedChancesDropNothing) {
    // The range would give one stone, so the chance of 0 is the only thing holding the drop back.
    data.DropItems.emplace_back(stone, Vastel::Common::Utils::IntRange{1, 1}, 0.0f);
    TestEnemy* enemy = MakeEnemy(data, {6, 3, 6});
    Frames(1);
    enemy->DropItems();
    EXPECT_TRUE(Engine::Runtime::Get().FindObjectsOfType<Corvane::Stockroom::ItemPicker>().empty());
}

TEST_F(EnemyFramework, TheZoneTargetsOnlyThePlayerWhileItIsInside) {
    TestEnemy* enemy = MakeEnemy(data, {4, 0, 4});
    enemy->attack->Init(2.0f);
    auto* stranger = Engine::GameObject::Create("Stranger");
    stranger->transform().SetPosition({4.5f, 0, 4});
    // The stranger has a body and a collider 0.5 from the enemy, well within the reach of 2, so
    // only its not being a player can keep it from becoming the target.
    stranger->AddComponent<Engine::Rigidbody>();
    stranger->AddComponent<Engine::SphereCollider>();
    Frames(2);
    EXPECT_FALSE(enemy->attack->HasTarget()) << "only the player is a target";
    FakePlayer* player = AddPlayer({5.0f, 0, 4});
    Frames(2);
    EXPECT_EQ(enemy->attack->TargetEntity, player);
    // This is 5 from the enemy: outside the attack reach of 2, inside the chase reach of 20.
    player->transform().SetPosition({9.0f, 0, 4});
    Frames(2);
    EXPECT_FALSE(enemy->attack->HasTarget());
    EXPECT_TRUE(enemy->chase->HasTarget()) << "still inside the larger chase sphere";
}

// A machine of two states that flips between them on a flag.
TEST(EnemyStateMachine, ChangesStateWithEndAndBeginAndKeepsTheName) {
    struct Counted : Tolvarin::Core::Utils::StateMachine::StateBase {
        explicit Counted(const char* n) { _name = n; }
        void Begin() override { ++begins; }
        void End() override { ++ends; }
        int begins = 0, ends = 0;
    };
    struct Machine : EnemyStateMachine {
        Counted a{"A"}, b{"B"};
        bool flip = false;
        // The two conditions are opposites, so for either value of the flag one state leaves and
        // the other stays, and the machine can't bounce back on the next update.
        void InitStates() override {
            a.AddTransition(&b, [this] { return flip; });
            b.AddTransition(&a, [this] { return !flip; });
            SetInitialState(&a);
        }
    } m;
    m.InitStates();
    EXPECT_EQ(m.CurrentStateName(), "A");
    m.UpdateState();
    EXPECT_EQ(m.a.ends + m.a.begins, 0) << "the initial state gets no Begin, staying calls nothing";
    m.flip = true;
    // A single update does the whole change: A ends, B begins and the name follows.
    m.UpdateState();
    EXPECT_EQ(m.CurrentStateName(), "B");
    EXPECT_EQ(m.a.ends, 1);
    EXPECT_EQ(m.b.begins, 1);
}

}  // namespace

namespace {

// The shipped models and their clip sets: every clip moves parts of its own model,
// the death clips hold their pose and end with the event that stops the animator.
class ShippedEnemyModels : public TestSupport::RuntimeFixture {};

TEST_F(ShippedEnemyModels, LoadAndAnimateOnlyTheirOwnParts) {
    for (const char* kind : {"Shark", "Golem", "Boar"}) {
        SCOPED_TRACE(kind);
        std::string error;
        const auto* model =
            assets->TryLoad<Tolvarin::Core::Enemies::EnemyModelData>(std::string("Enemies/Models/") + kind + ".json", error);
        ASSERT_NE(model, nullptr) << error;
        ASSERT_NE(model->Animation, nullptr);
        std::set<std::string> parts;
        for (const auto& part : model->Parts) parts.insert(part.Name);
        // A track naming a part the model lacks is reported with its clip, and the check goes on
        // to the other tracks.
        for (const Engine::PartAnimationClip& clip : model->Animation->Clips)
            for (const Engine::PartTrack& track : clip.Tracks) EXPECT_TRUE(parts.count(track.Part)) << clip.Name << ": " << track.Part;
        // The death clip is looked up by the trigger the code fires, not by its own name, so a
        // clip may be renamed but not lose that trigger.
        const Engine::PartAnimationClip* death = nullptr;
        for (const auto& clip : model->Animation->Clips)
            for (const std::string& t : clip.Triggers)
                if (t == Tolvarin::Core::Enemies::BaseEnemyEntity::DEATH_ANIM_TRIGGER) death = &clip;
        ASSERT_NE(death, nullptr);
        EXPECT_TRUE(death->HoldLastPose);
        EXPECT_EQ(death->EndEvent, Tolvarin::Core::Enemies::EnemyAnimEventProcessor::DeathAnimEndEvent);
        EXPECT_NE(model->Animation->Find(model->Animation->DefaultClip), nullptr);
    }
}

}  // namespace
