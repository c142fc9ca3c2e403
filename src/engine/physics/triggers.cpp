// Finds, once a step, what each trigger touches, and tells the objects on both sides.
#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_body.h"

namespace zy {
namespace {

// A longer move in one step is a teleport, and touches nothing on the way.
constexpr float LONGEST_SWEEP = 8;

struct Contact {
    Ref<PhysicsBody> trigger, other;
    unsigned triggerVersion = 0, otherVersion = 0;
    bool overlapping = false;
    // For a contact met on the way: how far along the step's motion, and the way back to that place.
    float fraction = 1;
    Vector3 backToImpact;

    bool Touching() const { return overlapping || fraction < 1; }
};

// By the two bodies' numbers, lower first. A body that is enabled again is a new one, and so enters afresh.
using Contacts = std::map<std::pair<int, int>, Contact>;

using Hook = void (Component::*)(Collider&);

// The largest ball inside the shape stands for it while it moves.
float CoreRadius(const WorldShape& shape) {
    const geometry::Convex* convex = shape.AsConvex();
    if (!convex) return 0;
    if (const auto* box = std::get_if<geometry::Box>(convex)) return std::min({box->half.x, box->half.y, box->half.z});
    return std::get<geometry::Capsule>(*convex).radius;
}

void FindContacts(PhysicsBody& trigger, const Contacts& previous, Contacts& found) {
    const Vector3 center = trigger.Shape().GetBounds().Center();
    const Vector3 start = std::exchange(trigger.lastCenter, center).value_or(center), motion = center - start;
    const geometry::Capsule core{start, start, CoreRadius(trigger.Shape())};
    const bool swept = motion.Length() > core.radius && motion.Length() <= LONGEST_SWEEP;
    Bounds reach = trigger.Shape().GetBounds();
    if (swept) reach.Include(geometry::BoundsOf(core));

    for (PhysicsBody* other : PhysicsBody::Near(reach, LayersMetBy(trigger.Layer()))) {
        if (&other->GetCollider().Owner() == &trigger.GetCollider().Owner()) continue;
        const std::pair key(std::min(trigger.Number(), other->Number()), std::max(trigger.Number(), other->Number()));
        if (const auto known = found.find(key); known != found.end() && known->second.Touching()) continue;

        Contact contact{trigger, other, trigger.Version(), other->Version()};
        const auto before = previous.find(key);
        const Contact* last = before == previous.end() ? nullptr : &before->second;
        const bool unchanged = last && last->trigger == &trigger && last->triggerVersion == trigger.Version() &&
                               last->otherVersion == other->Version();
        contact.overlapping = unchanged ? last->overlapping : trigger.Shape().Overlaps(other->Shape());
        if (swept && !(last && last->Touching())) {
            if (const auto impact = other->Shape().Sweep(core, motion)) {
                contact.fraction = impact->fraction;
                contact.backToImpact = motion * (impact->fraction - 1);
            }
        }
        found[key] = contact;
    }
}

void Tell(Collider& receiver, Collider& other, Hook hook) {
    for (const Ref<Component>& component : receiver.Owner().GetComponents<Component>()) {
        if (component && component->IsRunning() && !other.IsDestroyed()) {
            Engine::Guarded(component.Get(), [&] { (component.Get()->*hook)(other); });
        }
    }
}

void TellBoth(const Contact& contact, Hook hook) {
    if (!contact.trigger || !contact.other) return;
    Collider &trigger = contact.trigger->GetCollider(), &other = contact.other->GetCollider();
    Tell(trigger, other, hook);
    Tell(other, trigger, hook);
}

// A fast shot is put where it struck for as long as its handlers run, so that it bursts on the near side of a wall.
void Enter(const Contact& contact) {
    if (!contact.trigger || !contact.other || contact.fraction == 1)
        return TellBoth(contact, &Component::OnTriggerEnter);
    const Ref<Object> shot = contact.trigger->GetCollider().Owner();
    const Vector3 arrived = shot->LocalPosition();
    shot->Translate(contact.backToImpact, Space::World);
    const Vector3 struck = shot->LocalPosition();
    TellBoth(contact, &Component::OnTriggerEnter);
    if (shot && shot->LocalPosition() == struck) shot->SetLocalPosition(arrived);
}

bool TouchesIn(const Contacts& contacts, const Contacts::key_type& key) {
    const auto found = contacts.find(key);
    return found != contacts.end() && found->second.Touching();
}

void ReportContacts() {
    static Contacts& previous = *new Contacts;
    Contacts present;
    for (PhysicsBody* body : PhysicsBody::All()) {
        if (body->GetCollider().IsTrigger() && body->GetCollider().Seeks()) {
            FindContacts(*body, previous, present);
        } else {
            body->lastCenter.reset();
        }
    }

    std::vector<const Contact*> entering;
    for (const auto& [key, contact] : previous) {
        if (contact.Touching() && !TouchesIn(present, key)) TellBoth(contact, &Component::OnTriggerExit);
    }
    for (const auto& [key, contact] : present) {
        if (contact.Touching() && !TouchesIn(previous, key)) entering.push_back(&contact);
    }
    std::stable_sort(entering.begin(), entering.end(), [](auto* a, auto* b) { return a->fraction < b->fraction; });
    for (const Contact* contact : entering) Enter(*contact);
    for (const auto& [key, contact] : present) {
        if (contact.Touching() && TouchesIn(previous, key)) TellBoth(contact, &Component::OnTriggerStay);
    }
    previous = std::move(present);
}

void StepContacts() {
    if (Time::Delta() > 0) {
        ReportContacts();
    } else {
        // Nothing touches anything while time stands still, but the list of moved objects must not grow.
        PhysicsBody::All();
    }
}

}  // namespace

ZY_SYSTEM(Contacts, StepContacts);

}  // namespace zy
