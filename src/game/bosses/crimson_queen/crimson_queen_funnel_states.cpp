// The two states in which the Crimson Queen lets out her laser funnels: her entrance and the attack proper.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/fx/audio_name.h"
#include "game/net/bytes_buffer.h"

namespace zy {
namespace {

using Tuning = CrimsonQueenParameter;

// Multiplying by a float first keeps the division from truncating: index 1 of 5 gives 72 degrees,
// and 3 of 8 gives 135. A count of zero would divide by zero, but the callers ask only from inside
// a loop over that same count.
Quaternion ShareOfTurn(int index, int count) { return Quaternion::Euler(0, 360.0f * index / count, 0); }

// Her body and her funnels go through their phases side by side. The master plans the sweeps.
class CrimsonQueenBaseFunnelLaserState : public EnemyState {
public:
    // The body goes first, so the funnels see a new body phase in the same frame, whereas the body
    // sees a new funnel phase one frame later.
    void Update(Enemy& enemy, float /*deltaTime*/) override {
        UpdateBody(CrimsonQueen::Of(enemy), GetData<MyData>(enemy));
        UpdateFunnels(CrimsonQueen::Of(enemy), GetData<MyData>(enemy));
    }

    // Repeats the clean-up of a full run, so that leaving in mid-sweep or on the walk leaves no
    // beam, loop or movement behind. With no funnels released yet the loop does nothing.
    void End(Enemy& enemy) override {
        for (const Ref<Funnel>& funnel : GetData<MyData>(enemy).Funnels) {
            funnel->HideLaser();
            funnel->SetActive(false);
        }
        enemy.StopNavMesh();
        enemy.StopSound(AudioName::CRIMSONQUEEN_LASER_BEE);
    }

    // The phase is tested as well because the clips before the closing one also come to an end.
    bool IsFinish(GameUnit& unit) override {
        return GetData<MyData>(unit).InnerState2 == CLOSING && unit.IsAnimationFinish();
    }

protected:
    // Order matters here too: the body takes GOING_IN and whatever follows it as leave to close
    // the hive, so a phase in which the funnels are still outside belongs before it.
    enum FunnelPhase { INSIDE, COMING_OUT, SWEEPING, FLYING_HOME, GOING_IN, DONE };  // the numbers travel
    enum BodyPhase { WALKING, OPENING, OPEN, CLOSING };

    // The state objects have no changing members of their own. All progress is kept here, one
    // record for each unit.
    struct MyData : GameUnitStateData {
        FunnelPhase InnerState = INSIDE;
        BodyPhase InnerState2 = WALKING;
        std::vector<Ref<Funnel>> Funnels;
        // Entry i is the goal of Funnels[i] in the present sweep.
        std::vector<Vector3> EndPositions;
        Vector3 StartPosition;
        // Grows for as long as a sweep lasts. The attack sets it anew for each sweep, while the
        // entrance starts from the zero given here.
        float MoveSpeed = 0;
        int AttackNum = 0;  // sweeps begun
        float BeeFlyBackStartTime = 0;
    };

    // Must fill EndPositions and raise AttackNum. Without the raise the count would never reach
    // SweepCount and the funnels would not fly home.
    virtual void PlanSweep(CrimsonQueen& queen, MyData& data) = 0;
    virtual int SweepCount(const CrimsonQueen& queen) const = 0;

    // Clears whatever the last run left, including its funnels and end points, so each Start has
    // to come through here before it stores anything.
    MyData& Restart(Enemy& enemy) {
        MyData& data = GetData<MyData>(enemy);
        data = {};
        return data;
    }

    static void BeginOpening(CrimsonQueen& queen, MyData& data) {
        data.InnerState2 = OPENING;
        PlayOnce(queen, "bee01");
    }

    // Reached from the hive clip, or from the master's message if that comes first. Leaving INSIDE
    // is what prevents a second release. With five funnels they face 72, 144, 216, 288 and 360
    // degrees from her forward, so the last looks the way she does.
    static void ReleaseFunnels(CrimsonQueen& queen, MyData& data) {
        constexpr float HIVE_HEIGHT = 4;
        data.InnerState = COMING_OUT;
        data.Funnels = queen.GetFunnels(At(Tuning::FUNNEL_LASER_NUM, queen.GetMindStateInt()));
        for (int i = 0; i < Count(data.Funnels); ++i) {
            Funnel& funnel = *data.Funnels[i];
            funnel.SetPosition(queen.GetPosition() + Vector3::UP * HIVE_HEIGHT);
            funnel.GetObject()->SetForward(ShareOfTurn(i + 1, Count(data.Funnels)) * queen.GetObject()->Forward());
            funnel.SetActive(true);
            funnel.PlaySpawnAnimation();
        }
    }

    // Runs once, at the first sweep. The beams then stay lit between sweeps and on the flight
    // home.
    static void LightBeams(CrimsonQueen& queen, MyData& data) {
        for (const Ref<Funnel>& funnel : data.Funnels) funnel->ShowLaser();
        queen.PlaySoundLoop(AudioName::CRIMSONQUEEN_LASER_BEE);
    }

private:
    static bool ClipsHavePlayed(const MyData& data) {
        return std::all_of(data.Funnels.begin(), data.Funnels.end(),
                           [](Ref<Funnel> funnel) { return funnel->CurrentAnimTime >= 1; });
    }

    static void UpdateBody(CrimsonQueen& queen, MyData& data) {
        // Only the attack walks first; the entrance starts at OPENING and never uses
        // StartPosition.
        if (data.InnerState2 == WALKING) {
            if (!queen.HasReached(data.StartPosition)) return;
            BeginOpening(queen, data);
            queen.StopNavMesh();
            // Turning before the release matters, because the funnels take their headings from
            // hers.
            queen.FaceAtOnce(queen.GetTargetPosition());
        } else if (data.InnerState2 == OPENING) {
            // Asked again each frame until it reports that the hive is open.
            if (queen.OpenHive()) data.InnerState2 = OPEN;
        } else if (data.InnerState2 == OPEN && data.InnerState >= GOING_IN) {
            // The funnels get 0.8 seconds of their return clip before the hive starts to close on
            // them.
            if (Time::Now() - data.BeeFlyBackStartTime <= Tuning::BEE_START_BACK_ANIM_TIME) return;
            data.InnerState2 = CLOSING;
            queen.CloseHive();
        }
    }

    void UpdateFunnels(CrimsonQueen& queen, MyData& data) {
        switch (data.InnerState) {
            case INSIDE:
                if (data.InnerState2 == OPENING && queen.IsAnimationPlayed(Tuning::FUNNEL_LASER_BEE_SPAWN_TIME))
                    ReleaseFunnels(queen, data);
                break;
            case COMING_OUT:
                // Other machines wait here, and in the attack it is DoResponse that moves them on.
                if (!ClipsHavePlayed(data) || !GameUnit::IsMasterPlayer()) break;
                // Has to be set before PlanSweep, which sends this phase to the peers.
                data.InnerState = SWEEPING;
                LightBeams(queen, data);
                PlanSweep(queen, data);
                break;
            case SWEEPING:
                if (!Sweep(data)) break;
                // AttackNum already includes the sweep that has just arrived. With a SweepCount of
                // 2, the first arrival compares 1 and plans another, and the second compares 2 and
                // turns home. A peer with sweeps to come stays put until the next message.
                if (data.AttackNum >= SweepCount(queen)) {
                    data.InnerState = FLYING_HOME;
                } else if (GameUnit::IsMasterPlayer()) {
                    PlanSweep(queen, data);
                }
                break;
            case FLYING_HOME: FlyHome(queen, data); break;
            case GOING_IN:
                if (!ClipsHavePlayed(data)) break;
                data.InnerState = DONE;
                for (const Ref<Funnel>& funnel : data.Funnels) funnel->SetActive(false);
                break;
            case DONE: break;
        }
    }

    // True when all have arrived. A peer may have sent fewer end points than there are funnels here.
    static bool Sweep(MyData& data) {
        // A squared distance, so a funnel counts as arrived within about 0.71 units.
        constexpr float ARRIVED_SQR = 0.5f;
        data.MoveSpeed += Tuning::FUNNEL_LASER_MOVE_ACC * Time::Delta();
        bool arrived = true;
        // Funnels without an end point stay where they are and don't hold up the arrival.
        for (int i = 0; i < std::min(Count(data.Funnels), Count(data.EndPositions)); ++i) {
            Funnel& funnel = *data.Funnels[i];
            funnel.SetPosition(MoveTowards(funnel.GetPosition(), data.EndPositions[i], data.MoveSpeed * Time::Delta()));
            if (SqrDistance(funnel.GetPosition(), data.EndPositions[i]) >= ARRIVED_SQR) arrived = false;
        }
        return arrived;
    }

    // The loop goes on past a funnel that is still out, since each of them needs its move in every
    // frame. Only when all are home do the beams go dark and the clips start together.
    static void FlyHome(CrimsonQueen& queen, MyData& data) {
        bool home = true;
        for (const Ref<Funnel>& funnel : data.Funnels) {
            if (!funnel->MoveToSpawnPosition()) home = false;
        }
        if (!home) return;
        data.InnerState = GOING_IN;
        // Starts the wait after which UpdateBody closes the hive.
        data.BeeFlyBackStartTime = Time::Now();
        for (const Ref<Funnel>& funnel : data.Funnels) {
            funnel->PlayBackAnimation();
            funnel->HideLaser();
        }
        queen.StopSound(AudioName::CRIMSONQUEEN_LASER_BEE);
    }
};

// A show of force: one short sweep straight outwards, from rest.
class CrimsonQueenBornState : public CrimsonQueenBaseFunnelLaserState {
public:
    void Start(Enemy& enemy) override { BeginOpening(CrimsonQueen::Of(enemy), Restart(enemy)); }

private:
    int SweepCount(const CrimsonQueen&) const override { return 1; }

    // Funnel 0 goes the way she faces and the others fan out evenly, each 10 units from where it
    // hovers. MoveSpeed is still zero, so at 10 units a second squared this takes about 1.4
    // seconds. Appending is enough because Restart has emptied the list and there is just one
    // sweep.
    void PlanSweep(CrimsonQueen& queen, MyData& data) override {
        const Vector3 way = queen.GetObject()->Forward().Flat() * Tuning::BORN_FUNNEL_LASER_RADIUS;
        for (int i = 0; i < Count(data.Funnels); ++i)
            data.EndPositions.push_back(data.Funnels[i]->GetPosition() + ShareOfTurn(i, Count(data.Funnels)) * way);
        ++data.AttackNum;
    }
};

// In each sweep the nearest funnel crosses the target, and the others fly the same path turned about the queen.
class CrimsonQueenFunnelLaserState : public CrimsonQueenBaseFunnelLaserState {
public:
    void Start(Enemy& enemy) override {
        Restart(enemy).StartPosition =
            CrimsonQueen::Of(enemy).RunToStartPosition(Tuning::FUNNEL_LASER_MOVE_TO_POINT_SPEED);
    }

    // Brings a peer in line with the master's plan. The reads must keep the order in which
    // SendSweep writes: phase, sweep number, point count, then x, y and z for each point.
    void DoResponse(GameUnit& unit, BytesBuffer& buffer) override {
        CrimsonQueen& queen = CrimsonQueen::Of(unit);
        if (!queen.IsIn(*this)) return;  // nothing would call the funnels back
        MyData& data = GetData<MyData>(queen);
        const int phase = buffer.ReadByte();
        const int sweep = buffer.ReadByte();
        std::vector<Vector3> points(buffer.ReadByte());
        // The message can overtake this machine's own hive clip, and the sweep needs its funnels
        // out.
        if (data.InnerState == INSIDE) ReleaseFunnels(queen, data);
        if (phase != SWEEPING) return;
        for (Vector3& point : points) {
            for (float* part : {&point.x, &point.y, &point.z}) *part = buffer.ReadShort() / WIRE_SCALE;
        }
        data.InnerState = SWEEPING;
        data.AttackNum = sweep;
        data.MoveSpeed = Tuning::FUNNEL_LASER_MOVE_SPEED;
        data.EndPositions = std::move(points);
        if (sweep == 1) LightBeams(queen, data);
    }

private:
    // Coordinates travel as whole tenths, so 12.34 is sent as 123 and read back as 12.3.
    static constexpr float WIRE_SCALE = 10;

    // The table leaves out the first sweep, so 1, 3 and 3 become 2, 4 and 4.
    int SweepCount(const CrimsonQueen& queen) const override {
        return At(Tuning::FUNNEL_LASER_ATTACK_NUM, queen.GetMindStateInt()) + 1;
    }

    // Either way the point lies within the 40-unit circle: the target if it is that near,
    // otherwise a random spot at most 32 units from her.
    static Vector3 AimPoint(const CrimsonQueen& queen) {
        constexpr float RANDOM_REACH = Tuning::FUNNEL_LASER_RADIUS * 0.8f;
        if (queen.mTarget && queen.GetHorizontalDistanceFromTarget() <= Tuning::FUNNEL_LASER_RADIUS)
            return queen.GetTargetPosition();
        return queen.GetPosition() + Random::OnUnitSphere().Flat() * RANDOM_REACH;
    }

    // Needs at least one funnel, since the nearest is dereferenced unchecked.
    void PlanSweep(CrimsonQueen& queen, MyData& data) override {
        const Vector3 aim = AimPoint(queen);
        const auto lead = std::min_element(data.Funnels.begin(), data.Funnels.end(), [&](Ref<Funnel> a, Ref<Funnel> b) {
            return SqrDistance(a->GetPosition(), aim) < SqrDistance(b->GetPosition(), aim);
        });
        const Vector3 from = (*lead)->GetPosition();
        const Vector3 centre = queen.GetPosition().WithY(from.y);
        const Vector3 direction = (aim - from).Flat().Normalized();
        // With a direction of length one, the cross product's length is the distance from the
        // centre to the line of flight.
        const float offCentreSqr = Cross(direction, centre - from).SqrLength();
        // Pythagoras gives half the chord that this line cuts from the circle: 24 units off
        // centre, the root of 1600 - 576 is 32, so a later sweep covers 64. The floor of zero
        // keeps a line that misses the circle from yielding NaN.
        const float halfChord = std::sqrt(std::max(0.0f, Square(Tuning::FUNNEL_LASER_RADIUS) - offCentreSqr));
        // The first sweep starts in the middle of the circle, the later ones on its rim.
        const Vector3 end = from + direction * (data.AttackNum == 0 ? halfChord : 2 * halfChord);

        const int count = Count(data.Funnels);
        const int leadIndex = static_cast<int>(lead - data.Funnels.begin());
        data.EndPositions.resize(count);
        // Counting starts at the lead, which gets the unturned end point. If funnel 3 of 5 leads,
        // funnel 4 is turned by 72 degrees and funnel 0 by 144, which keeps the ring in its order.
        for (int i = 0; i < count; ++i)
            data.EndPositions[(leadIndex + i) % count] = centre + ShareOfTurn(i, count) * (end - centre);
        data.MoveSpeed = Tuning::FUNNEL_LASER_MOVE_SPEED;
        // Raised only after the first-sweep test above and before sending, so the first sweep goes
        // out as number 1, the number on which peers light the beams.
        ++data.AttackNum;
        SendSweep(queen, data);
    }

    static void SendSweep(const CrimsonQueen& queen, const MyData& data) {
        BytesBuffer payload;
        payload.AddByte(data.InnerState);
        payload.AddByte(data.AttackNum);
        payload.AddByte(Count(data.EndPositions));
        for (const Vector3& point : data.EndPositions) {
            for (const float part : {point.x, point.y, point.z}) payload.AddShort(ToInt(part * WIRE_SCALE));
        }
        queen.SendStateData(payload);
    }
};

}  // namespace

EnemyState& CrimsonQueen::CRIMSON_QUEEN_BORN_STATE() { return SharedState<CrimsonQueenBornState>(); }
EnemyState& CrimsonQueen::CRIMSON_QUEEN_FUNNEL_LASER_STATE() { return SharedState<CrimsonQueenFunnelLaserState>(); }

}  // namespace zy
