#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/ref_list.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/errors.h"

namespace zy {
namespace {

std::vector<std::string> gEvents;
std::map<std::string, std::function<void(Component&)>> gReactions;

std::string TakeEvents() { return Join(std::exchange(gEvents, {}), " "); }

// Notes each hook as "<id>.<hook>", and runs the reaction that a test gave it.
class Probe : public Component {
public:
    std::string id;
    Ref<Object> other;

    void Describe(Fields& f) override {
        f("Id", id).Required();
        f("Other", other);
        f.Method("Ping", [this] { Note("ping"); });
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) {
        gEvents.push_back(id + "." + hook);
        if (gReactions.contains(id + "." + hook)) gReactions[id + "." + hook](*this);
    }
};

class EarlyProbe : public Probe {
public:
    static constexpr int UPDATE_ORDER = -1;
};

ZY_COMPONENT(Probe);
ZY_COMPONENT(EarlyProbe);

Ref<Object> Make(const std::string& xml) {
    Resources::Define("<Resources><Template path='T'>" + xml + "</Template></Resources>");
    return Instantiate("T");
}

// Each test hears only its own probes, whatever the objects of an earlier test did as they went.
class Lifecycle : public testing::Test {
protected:
    Lifecycle() {
        gEvents.clear();
        gReactions.clear();
    }
};

using Templates = Lifecycle;

TEST_F(Lifecycle, RunsHooksInOrder) {
    const Ref<Object> object = Make(
        "<Probe Id='a'/><Probe Id='off' enabled='false'/><Object name='c'><EarlyProbe Id='b'/></Object>"
        "<Object name='hidden' active='false'><Probe Id='h'/></Object>");
    EXPECT_EQ(TakeEvents(), "a.create a.enable off.create b.create b.enable");
    Engine::Step();
    EXPECT_EQ(TakeEvents(), "b.start a.start b.update a.update b.late a.late");
    object->SetActive(false);
    object->SetActive(false);
    object->Find("hidden")->SetActive(true);
    EXPECT_EQ(TakeEvents(), "a.disable b.disable");
    object->SetActive(true);
    EXPECT_EQ(TakeEvents(), "a.enable b.enable h.create h.enable");
    object->Call("Ping");
    object->Call("Nobody");
    EXPECT_EQ(TakeEvents(), "a.ping off.ping");
}

// A component that stops and starts again between two steps keeps its turn; one that sits out a step, even one that
// stops before its first, comes back after the others of its order.
TEST_F(Lifecycle, AComponentThatSitsOutAStepComesBackLast) {
    const auto updates = [](const std::string& events) {
        std::vector<std::string> kept;
        for (const std::string& event : SplitWords(events)) {
            if (event.ends_with(".update") || event.ends_with(".late")) kept.push_back(event);
        }
        return Join(kept, " ");
    };
    const auto step = [&] {
        TakeEvents();
        Engine::Step();
        return updates(TakeEvents());
    };
    const Ref<Object> object = Make("<Probe Id='a'/><Probe Id='b'/><Probe Id='c'/>");
    const Ref<Probe> b = object->GetComponents<Probe>()[1];
    EXPECT_EQ(step(), "a.update b.update c.update a.late b.late c.late");
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(step(), "a.update b.update c.update a.late b.late c.late");
    b->SetEnabled(false);
    EXPECT_EQ(step(), "a.update c.update a.late c.late");
    b->SetEnabled(true);
    EXPECT_EQ(step(), "a.update c.update b.update a.late c.late b.late");
    const Ref<Probe> d = Make("<Probe Id='d'/>")->GetComponent<Probe>();
    d->SetEnabled(false);
    EXPECT_EQ(step(), "a.update c.update b.update a.late c.late b.late");
    Make("<Probe Id='e'/>");
    d->SetEnabled(true);
    EXPECT_EQ(step(), "a.update c.update b.update e.update d.update a.late c.late b.late e.late d.late");
}

TEST_F(Lifecycle, CreatesAChildThatItsParentHidesAtOnce) {
    gReactions["p.create"] = [](Component& probe) { probe.Owner().Child(0).SetActive(false); };
    Make("<Probe Id='p'/><Object><Probe Id='c'/></Object>");
    EXPECT_EQ(TakeEvents(), "p.create p.enable c.create");
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInItsOwnHandler) {
    gReactions["a.update"] = [](Component& probe) {
        DestroyNow(probe.Owner());
        gEvents.push_back("still " + probe.Owner().Name());
    };
    const Ref<Object> object = Make("<Probe Id='a'/><Probe Id='b'/>");
    TakeEvents();
    Engine::Step();
    EXPECT_EQ(TakeEvents(), "a.start b.start a.update a.disable a.destroy b.disable b.destroy still T(Clone)");
    EXPECT_FALSE(object);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndAFaultyHandlerStopsNothing) {
    const CaughtErrors errors;
    gReactions["a.update"] = [](Component& probe) {
        Destroy(probe.Owner());
        Ref<Object>()->Name();
    };
    Make("<Probe Id='a'/>");
    TakeEvents();
    Engine::Step();
    EXPECT_EQ(TakeEvents(), "a.start a.update a.late a.disable a.destroy");
    EXPECT_TRUE(errors.Has("Probe on T(Clone): use of an empty reference"));
}

TEST_F(Lifecycle, ACopyLeadsInnerReferencesToItselfAndKeepsOuterOnes) {
    const Ref<Object> outside = Object::Create("outside");
    const Ref<Object> source = Make("<Probe Id='in' Other='c'/><Object name='c'><Probe Id='out'/></Object>");
    source->Find<Probe>("c")->other = outside;
    const Ref<Object> copy = Instantiate(*source);
    EXPECT_EQ(copy->GetComponent<Probe>()->other, copy->Find("c"));
    EXPECT_EQ(copy->Find<Probe>("c")->other, outside);
}

TEST_F(Lifecycle, ASceneChangeEndsTheOldObjectsFirstAndSparesPersistentOnes) {
    Resources::Define(
        "<Resources><Scene path='S'><Object><Probe Id='s'/></Object><Object name='last'/></Scene></Resources>");
    gReactions["s.create"] = [](Component&) { EXPECT_TRUE(Scene::Find("last")); };
    const Ref<Object> kept = Object::Create("kept");
    kept->MakePersistent();
    Scene::Load("S");
    Engine::Step();
    TakeEvents();
    Scene::Load("S");
    Engine::Step();
    EXPECT_EQ(TakeEvents(), "s.start s.update s.late s.disable s.destroy s.create s.enable");
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::ObjectCount(), 3);
}

// After a shutdown, which ends the persistent objects too, no scene is loaded or waiting, as at program start: what boots
// the game when no scene is loaded boots it again.
TEST_F(Lifecycle, AShutdownLeavesNoSceneLoadedOrOnItsWay) {
    Resources::Define("<Resources><Scene path='S'><Object><Probe Id='s'/></Object></Scene></Resources>");
    Scene::Load("S");
    Engine::Step();
    ASSERT_EQ(Scene::Name(), "S");
    Scene::Load("S");
    Engine::Shutdown();
    EXPECT_EQ(Scene::ObjectCount(), 0);
    EXPECT_EQ(Scene::Name(), "");
    EXPECT_FALSE(Scene::IsLoadPending());
    Engine::Step();
    EXPECT_EQ(Scene::Name(), "") << "a load asked for before the shutdown";
}

// A copied body lies in one block, in the order in which its bones are posed, and the block lasts as long as any of its
// objects, even one that has left the body. Each root of a scene has a block of its own, so that one kept across scene
// loads keeps only its own memory.
TEST_F(Lifecycle, ACopiedSubtreeLiesInOneBlockThatLastsAsLongAsAnyOfItsObjects) {
    const Ref<Object> body =
        Make("<Object name='hip'><Object name='thigh'><Object name='shin'/></Object></Object><Object name='arm'/>");
    const size_t held = ObjectBlock::HeldBytes();
    const Ref<Object> copy = Instantiate(*body);
    EXPECT_EQ(ObjectBlock::HeldBytes(), held + 5 * sizeof(Object));
    const Ref<Object> shin = copy->Find("hip/thigh/shin");
    const Object* walk[] = {copy.Get(), copy->Find("hip").Get(), copy->Find("hip/thigh").Get(), shin.Get(),
                            copy->Find("arm").Get()};
    for (int i = 1; i < 5; ++i) EXPECT_EQ(walk[i], walk[i - 1] + 1) << i;
    shin->SetParent(nullptr);
    DestroyNow(copy);
    Engine::Step();
    EXPECT_EQ(ObjectBlock::HeldBytes(), held + 5 * sizeof(Object));
    shin->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(shin->Position(), Vector3(1, 2, 3));
    DestroyNow(shin);
    Engine::Step();
    EXPECT_EQ(ObjectBlock::HeldBytes(), held);

    Resources::Define(
        "<Resources><Scene path='S'><Object name='a'><Object/></Object><Object name='b'><Object/><Object/></Object>"
        "</Scene></Resources>");
    Scene::Load("S");
    Engine::Step();
    Scene::Find("a")->MakePersistent();
    const size_t scene = ObjectBlock::HeldBytes();
    Scene::Load("S");
    Engine::Step();
    EXPECT_EQ(ObjectBlock::HeldBytes(), scene + 2 * sizeof(Object));
}

Task CountUp(int& count) {
    for (count = 1;; ++count) co_await Wait(0.5f);
}

TEST_F(Lifecycle, CoroutinesGoByGameTimeAndDieWithTheirOwner) {
    int count = 0;
    const Ref<Object> object = Make("<Probe Id='a'/>");
    object->GetComponent<Probe>()->StartCoroutine(CountUp(count));
    EXPECT_EQ(count, 1);
    Engine::StepFor(0.6f);
    Time::SetScale(0);
    Engine::StepFor(2);
    EXPECT_EQ(count, 2);
    Time::SetScale(1);
    Destroy(object);
    Engine::StepFor(2);
    EXPECT_EQ(count, 2);
}

TEST(Pose, ReparentingKeepsTheWorldPose) {
    const Ref<Object> parent = Object::Create("p"), child = Object::Create("c");
    parent->SetLocalPose({1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::ONE * 2);
    child->SetPose({5, 0, 0}, Quaternion::Euler(30, 200, 10));
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), {5, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(child->EulerAngles(), {30, 200, 10}), 1e-2f);
    EXPECT_LT(Distance(child->WorldScale(), Vector3::ONE), 1e-4f);
    EXPECT_LT(Distance(parent->Forward(), Vector3::RIGHT), 1e-4f);
    EXPECT_LT((Quaternion::Euler(20, 0, 0) * Vector3::FORWARD).y, 0);
}

// A change of pose looks only at the parts below whose world pose was worked out since the last change; each part
// still follows, whichever of them were looked at in between, and a watched part that was looked at is listed.
TEST(Pose, AMoveCarriesEveryPartBelowWhicheverWereLookedAt) {
    const Ref<Object> root = Object::Create("root"), arm = Object::Create("arm", root);
    const Ref<Object> hand = Object::Create("hand", arm), leg = Object::Create("leg", root);
    arm->SetLocalPosition({1, 0, 0});
    hand->SetLocalPosition({0, 1, 0});
    leg->SetLocalPosition({0, 0, 1});
    hand->WatchPose(true);
    const auto moved = [] {
        std::vector<std::string> names;
        for (const Ref<Object>& object : TakeMovedObjects()) names.push_back(object->Name());
        return Join(names, " ");
    };
    EXPECT_EQ(hand->Position(), Vector3(1, 1, 0));
    moved();

    root->SetLocalPosition({10, 0, 0});
    EXPECT_EQ(moved(), "hand");
    EXPECT_EQ(leg->Position(), Vector3(10, 0, 1));
    root->SetLocalPosition({20, 0, 0});
    EXPECT_EQ(moved(), "");  // not looked at since it was last listed
    EXPECT_EQ(arm->Position(), Vector3(21, 0, 0));
    EXPECT_EQ(hand->Position(), Vector3(21, 1, 0));
    EXPECT_EQ(leg->Position(), Vector3(20, 0, 1));

    arm->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    EXPECT_EQ(moved(), "hand");
    EXPECT_EQ(leg->Position(), Vector3(20, 0, 1));
    EXPECT_EQ(hand->Position(), Vector3(21, -1, 0));
    root->SetLocalPosition({0, 5, 0});
    root->SetLocalPosition({0, 6, 0});
    EXPECT_EQ(moved(), "hand");
    EXPECT_EQ(hand->Position(), Vector3(1, 5, 0));
    EXPECT_EQ(leg->Position(), Vector3(0, 6, 1));

    // A part hung below one that was looked at, and one taken from there to a part that was not.
    const Ref<Object> finger = Object::Create("finger", hand);
    finger->SetLocalPosition({0, 1, 0});
    EXPECT_LT(Distance(finger->Position(), {1, 4, 0}), 1e-5f);
    finger->SetParentKeepingLocal(leg);
    root->SetLocalPosition({0, 0, 0});
    EXPECT_LT(Distance(finger->Position(), {0, 1, 1}), 1e-5f);
    hand->WatchPose(false);
}

// A walk reads plain pointers while nothing has gone, and none for what goes, before or during the walk.
TEST(RefList, GivesNoneForWhatHasGoneAndKeepsItsOrderThroughChanges) {
    RefList<Object> list;
    const Ref<Object> a = Object::Create("a"), b = Object::Create("b"), c = Object::Create("c");
    list.Add(a);
    list.Add(c);
    const auto names = [&] {
        list.TakePointers();
        std::vector<std::string> found;
        for (size_t i = 0; i < list.Size(); ++i) found.push_back(list.At(i) ? list.At(i)->Name() : "-");
        return Join(found, " ");
    };
    EXPECT_EQ(names(), "a c");
    list.Insert(1, b);
    EXPECT_EQ(names(), "a b c");
    list.TakePointers();
    DestroyNow(b);
    EXPECT_EQ(list.At(1), nullptr);
    EXPECT_EQ(list.At(2), c.Get());
    EXPECT_EQ(names(), "a - c");
    list.EraseIf([](const Ref<Object>& each) { return !each; });
    list.Add(Object::Create("d"));
    EXPECT_EQ(names(), "a c d");
    list.EraseIf([&](const Ref<Object>& each) { return each == a; });
    DestroyNow(c);
    EXPECT_EQ(names(), "- d");
}

// A search below an object may be kept while its content stamp stays: each change that such a search could see
// gives the object and everything above it a new stamp, and nothing else does.
TEST_F(Lifecycle, AContentStampChangesWithWhatASearchBelowCouldFind) {
    const Ref<Object> root = Object::Create("root"), arm = Object::Create("arm", root);
    const Ref<Object> hand = Object::Create("hand", arm), leg = Object::Create("leg", root);
    const Ref<Object> elsewhere = Object::Create("elsewhere");
    const std::vector<Ref<Object>> objects = {root, arm, hand, leg, elsewhere};
    const std::vector<std::string> labels = {"root", "arm", "hand", "leg", "elsewhere"};
    // The names of the live objects whose stamp the change changed.
    const auto changes = [&](const std::function<void()>& change) {
        std::vector<uint64_t> before;
        for (const Ref<Object>& object : objects) before.push_back(object ? object->ContentStamp() : 0);
        change();
        std::vector<std::string> names;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] && objects[i]->ContentStamp() != before[i]) names.push_back(labels[i]);
        }
        return Join(names, " ");
    };
    EXPECT_EQ(changes([&] { hand->AddComponent<Probe>()->id = "h"; }), "root arm hand");
    EXPECT_EQ(changes([&] { hand->SetLocalPose({1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::ONE * 2); }), "");
    EXPECT_EQ(changes([&] { hand->SetLayer(3); }), "");
    EXPECT_EQ(changes([&] { leg->SetActive(false); }), "root leg");
    EXPECT_EQ(changes([&] { leg->SetActive(false); }), "");
    EXPECT_EQ(changes([&] { Object::Create("finger", hand); }), "root arm hand");
    EXPECT_EQ(changes([&] { hand->SetParent(leg); }), "root arm hand leg");
    EXPECT_EQ(changes([&] { hand->SetParent(elsewhere); }), "root hand leg elsewhere");
    EXPECT_EQ(changes([&] { DestroyNow(hand->GetComponent<Probe>()); }), "hand elsewhere");
    EXPECT_EQ(changes([&] { Instantiate(*arm, *leg); }), "root leg");
    EXPECT_EQ(changes([&] { DestroyNow(arm); }), "root");
    EXPECT_EQ(changes([&] {
                  Destroy(leg);
                  Engine::Step();
              }),
              "root");
    // A new object never takes the stamp of one that is gone, even where its memory is used again.
    EXPECT_GT(Object::Create("new")->ContentStamp(), root->ContentStamp());
}

TEST_F(Templates, IncludeOverrideRepeatAndUseMacros) {
    Resources::Define(R"(<Resources>
      <Macro id="Post" name="?" height="2"><Object name="${name}" position="0 ${height * 2} 0"><Content/></Object></Macro>
      <Template path="Base"><Probe Id="base" Other="p01"/>
        <Repeat count="3"><Post name="p${pad(i, 2)}" height="${i}" if="${i != 2}"><Object name="top${i}"/></Post></Repeat>
      </Template>
      <Template path="Derived" from="Base"><Probe Id="derived"/><Object at="top1" tag="Top"/></Template>
    </Resources>)");
    const Ref<Object> object = Instantiate("Derived");
    EXPECT_EQ(object->ChildCount(), 2);
    EXPECT_EQ(TakeEvents(), "derived.create derived.enable");
    EXPECT_EQ(object->GetComponent<Probe>()->other->Position().y, 2);
    EXPECT_EQ(Scene::FindWithTag("Top"), object->Find("p01/top1"));
}

TEST_F(Templates, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "neither a component nor a macro"}, {"<Probe Id='a' Colour='1'/>", "is not a field"},
        {"<Probe/>", "\"Id\" of <Probe> is missing"},       {"<Probe Id='a' Other='nowhere'/>", "finds nothing"},
        {"<Object position='1 x'/>", "should be a number"}, {"<Object name='${unknown}'/>", "unknown parameter"},
        {"<Object from='T'/>", "includes itself"},
    };
    for (const auto& [xml, complaint] : cases) {
        const CaughtErrors errors;
        EXPECT_FALSE(Make(std::string("\n") + xml)) << xml;
        EXPECT_TRUE(errors.Has("<inline>:2: ") && errors.Has(complaint)) << Join(errors.Lines(), "\n");
    }
}

}  // namespace
}  // namespace zy
