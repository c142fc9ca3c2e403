#pragma once

namespace zy {

class ZyVoid;

// A state of a companion. One object of each class serves every companion, which keeps all the data.
class ZyVoidState {
public:
    virtual ~ZyVoidState() = default;
    virtual void Start(ZyVoid& /*companion*/) const {}
    virtual void Update(ZyVoid& /*companion*/, float /*deltaTime*/) const {}
    virtual void End(ZyVoid& /*companion*/) const {}
};

// A state that hands its three moments to operations of one kind of companion.
template <class Kind>
class ZyVoidStateOf : public ZyVoidState {
public:
    using Moment = void (Kind::*)();
    using Step = void (Kind::*)(float);

    ZyVoidStateOf(Moment start, Step update, Moment end = nullptr) : mStart(start), mUpdate(update), mEnd(end) {}

    void Start(ZyVoid& companion) const override { (dynamic_cast<Kind&>(companion).*mStart)(); }
    void Update(ZyVoid& companion, float deltaTime) const override {
        (dynamic_cast<Kind&>(companion).*mUpdate)(deltaTime);
    }
    void End(ZyVoid& companion) const override {
        if (mEnd) (dynamic_cast<Kind&>(companion).*mEnd)();
    }

private:
    Moment mStart;
    Step mUpdate;
    Moment mEnd;
};

}  // namespace zy
