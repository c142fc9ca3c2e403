#pragma once

#include <cstdint>
#include <vector>

#include "base/ordered_map.h"
#include "game/services/zy_error_code.h"

namespace zy {

class BytesBuffer;

// One of a companion's bonuses, in per cent.
struct ZyVoidAttribute {
    uint8_t id = 0;
    int16_t value = 0;
};

// One companion as the companion service sends it.
struct ZyVoidResponseData {
    void ReadData(BytesBuffer& buffer);

    int id = 0;
    uint8_t type = 0;
    uint8_t level = 0;
    std::vector<int16_t> skillIdArray;
    std::vector<ZyVoidAttribute> attributeArray;
};

// A material and the player's new count of it.
struct ZyVoidMaterialResponseData {
    int16_t type = 0;
    int16_t number = 0;
};

using ZyVoidMaterialItems = std::vector<ZyVoidMaterialResponseData>;
using ZyVoidMaterialAmounts = OrderedMap<int, int>;  // by material id

// A reply of the companion service, the same over the socket and over HTTP. Only a success has more than its result.
struct ZyVoidBaseResponseData {
    virtual ~ZyVoidBaseResponseData() = default;
    // Throws when the reply is cut short.
    void ReadData(BytesBuffer& buffer);
    bool Succeeded() const { return result == ZyErrorCode::SUCCESS; }

    ZyErrorCode result = ZyErrorCode::SUCCESS;

private:
    virtual void ReadBody(BytesBuffer& /*buffer*/) {}
};

struct ZyVoidGetFirstBossStaticMaterialsResponseData : ZyVoidBaseResponseData {};

struct ZyVoidCheckServerResponseData : ZyVoidBaseResponseData {};

struct ZyVoidCreateResponseData : ZyVoidBaseResponseData {
    ZyVoidResponseData zyVoid;
    ZyVoidMaterialItems materialArray;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidGetDataResponseData : ZyVoidBaseResponseData {
    std::vector<ZyVoidResponseData> zyVoidArray;
    ZyVoidMaterialItems materialArray;
    uint8_t zyVoidCountLimit = 0;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidIapChestResponseData : ZyVoidBaseResponseData {
    ZyVoidMaterialAmounts materialList;  // what was granted

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidGetRewardResponseData : ZyVoidBaseResponseData {
    std::vector<int16_t> materialTypeArray;  // one id for each material

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidResolveResponseData : ZyVoidBaseResponseData {
    int resolvedVoidId = 0;
    ZyVoidMaterialItems materialArray;
    ZyVoidMaterialAmounts returnMaterials;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidUpgradeResponseData : ZyVoidBaseResponseData {
    int zyVoidId = 0;
    std::vector<int16_t> newAttributeArray;  // the increase offered for each attribute
    ZyVoidMaterialItems materialArray;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidUpgradeConfirmResponseData : ZyVoidBaseResponseData {
    ZyVoidResponseData zyVoid;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidAddSlotResponseData : ZyVoidBaseResponseData {
    uint8_t newSlotCount = 0;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

struct ZyVoidGetRandomDropResponseData : ZyVoidBaseResponseData {
    std::vector<int16_t> dropRoundArray;  // kill counts
    std::vector<int16_t> dropTypeArray;   // a material for each
    std::vector<int16_t> dropBossArray;

private:
    void ReadBody(BytesBuffer& buffer) override;
};

}  // namespace zy
