/*
 * Decodes the companion service's replies from a byte buffer. ZyVoidBaseResponseData::ReadData
 * reads the result code and, only for a success, calls the ReadBody of the concrete reply, which
 * fills its fields with the help of the list readers at the top. The buffer carries no field
 * names, so the order and width of the reads are the format itself, and moving one read shifts
 * everything after it.
 */
#include "game/companions/zy_void_response_data.h"

#include "base/numbers.h"
#include "game/net/bytes_buffer.h"

namespace zy {

namespace {

std::vector<int16_t> ReadShorts(BytesBuffer& buffer, int count) {
    std::vector<int16_t> values;
    for (int i = 0; i < count; ++i) values.push_back(buffer.ReadShort());
    return values;
}

// The braces matter: they fix the order of the two reads, id before number, which the arguments of
// a plain call would not.
ZyVoidMaterialItems ReadItems(BytesBuffer& buffer, int count) {
    ZyVoidMaterialItems items;
    for (int i = 0; i < count; ++i) items.push_back({buffer.ReadShort(), buffer.ReadShort()});
    return items;
}

// An id that is sent twice is summed, so the pairs (3, 2) and (3, 5) give 7 of material 3.
ZyVoidMaterialAmounts ReadAmounts(BytesBuffer& buffer) {
    ZyVoidMaterialAmounts amounts;
    for (const auto [id, amount] : ReadItems(buffer, buffer.ReadByte())) amounts[id] += amount;
    return amounts;
}

}  // namespace

void ZyVoidResponseData::ReadData(BytesBuffer& buffer) {
    id = buffer.ReadInt();
    type = buffer.ReadByte();
    level = buffer.ReadByte();
    skillIdArray = ReadShorts(buffer, buffer.ReadByte());
    attributeArray.resize(buffer.ReadByte());
    for (ZyVoidAttribute& attribute : attributeArray) attribute = {buffer.ReadByte(), buffer.ReadShort()};
}

void ZyVoidBaseResponseData::ReadData(BytesBuffer& buffer) {
    // Half a reply must never pass for a success.
    result = ZyErrorCode::VOID_UNKNOWN_ERROR;
    const auto received = static_cast<ZyErrorCode>(buffer.ReadInt());
    if (received == ZyErrorCode::SUCCESS) ReadBody(buffer);
    // Reached only when ReadBody did not throw, so a reply cut short keeps the error set above.
    result = received;
}

void ZyVoidCreateResponseData::ReadBody(BytesBuffer& buffer) {
    zyVoid.ReadData(buffer);
    materialArray = ReadItems(buffer, buffer.ReadByte());
}

void ZyVoidGetDataResponseData::ReadBody(BytesBuffer& buffer) {
    zyVoidArray.clear();
    // ReadData fills one companion at a time, so the list is emptied first; otherwise a second
    // read would append to it.
    for (int left = buffer.ReadShort(); left > 0; --left) zyVoidArray.emplace_back().ReadData(buffer);
    materialArray = ReadItems(buffer, buffer.ReadShort());
    zyVoidCountLimit = buffer.ReadByte();
}

void ZyVoidIapChestResponseData::ReadBody(BytesBuffer& buffer) { materialList = ReadAmounts(buffer); }

void ZyVoidGetRewardResponseData::ReadBody(BytesBuffer& buffer) {
    materialTypeArray = ReadShorts(buffer, buffer.ReadShort());
}

void ZyVoidResolveResponseData::ReadBody(BytesBuffer& buffer) {
    resolvedVoidId = buffer.ReadInt();
    materialArray = ReadItems(buffer, buffer.ReadByte());
    returnMaterials = ReadAmounts(buffer);
}

void ZyVoidUpgradeResponseData::ReadBody(BytesBuffer& buffer) {
    zyVoidId = buffer.ReadInt();
    newAttributeArray = ReadShorts(buffer, buffer.ReadByte());
    materialArray = ReadItems(buffer, buffer.ReadByte());
}

void ZyVoidUpgradeConfirmResponseData::ReadBody(BytesBuffer& buffer) { zyVoid.ReadData(buffer); }

void ZyVoidAddSlotResponseData::ReadBody(BytesBuffer& buffer) { newSlotCount = buffer.ReadByte(); }

void ZyVoidGetRandomDropResponseData::ReadBody(BytesBuffer& buffer) {
    dropRoundArray = ReadShorts(buffer, buffer.ReadByte());
    // No count is sent for the types. There is one for each round, so two rounds are followed by
    // exactly two types and then by the count of bosses.
    dropTypeArray = ReadShorts(buffer, Count(dropRoundArray));
    dropBossArray = ReadShorts(buffer, buffer.ReadByte());
}

}  // namespace zy
