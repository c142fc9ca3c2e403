// Steps of the boss fights that a change of state does not carry.
#pragma once

#include "game/net/request.h"

namespace zy {

struct BossCoopBody {
    WireCode type = {};
    BytesBuffer Data = BytesBuffer();  // the sender appends to this
    void Fields(Wire& wire);
};

struct BossCoopRequest : RequestOf<RequestType::BoosCoopRequest, BossCoopBody> {
    BossCoopRequest(WireCode step, int payloadSize) : RequestOf(Body{step, PayloadBuffer(payloadSize)}) {}
};

struct SlasherStickBody {
    int mEnemyID = 0;
    int mSickID = 0;
    void Fields(Wire& wire);
};

struct SlasherStickRequest : RequestOf<RequestType::SlasherStick, SlasherStickBody> {
    SlasherStickRequest(int enemyId, int stickId) : RequestOf(Body{enemyId, stickId}) {}
};

struct SlasherBladeWindBody {
    int mEnemyID = 0;  // a channel id when a player is the Slasher
    int mBladeWindNumber = 0;
    void Fields(Wire& wire);
};

struct SlasherBladeWindRequest : RequestOf<RequestType::SlasherBladeWind, SlasherBladeWindBody> {
    SlasherBladeWindRequest(int id, int number) : RequestOf(Body{id, number}) {}
};

struct RemoveIceArmorBody {
    int mEnemyId = 0;
    void Fields(Wire& wire);
};

struct FrostStoneRemoveIceArmorRequest : RequestOf<RequestType::FrostStoneRemoveIceArmor, RemoveIceArmorBody> {
    explicit FrostStoneRemoveIceArmorRequest(int enemyId) : RequestOf(Body{enemyId}) {}
};

struct FunnelBody {
    int funnelID = 0;
    WireCode action = {};
    BytesBuffer Data = BytesBuffer();  // the sender appends to this
    void Fields(Wire& wire);
};

struct FunnelRequest : RequestOf<RequestType::FunnelRequest, FunnelBody> {
    FunnelRequest(int id, WireCode funnelAction) : RequestOf(Body{id, funnelAction}) {}
};

}  // namespace zy
