/*
 * Loads units, tables and files from the packs on request, along with the materials that the
 * loaded units use. LoadConfig must run first, since it sizes the slots from the index. Callers
 * then mark records with the SetRes methods, call LoadResInit, and call LoadResPro until it
 * returns true. LoadResPro goes through the packs and then the materials, either one step per call
 * or in one pass. Usage counts in byMDCounts decide which materials are loaded and which are
 * freed.
 */
#include "game/ui2d/packs/res2d_manager.h"

#include <algorithm>

#include "base/text.h"
#include "engine/assets/resources.h"
#include "game/ui2d/packs/pack_data.h"

namespace zy::ui2d {
namespace {

// Starts at 1 because PackSource leaves section 0 spare.
enum Section { TABLES = 1, FILES, MATERIALS, UNITS, SECTION_COUNT };

// A missing pack is a missing resource: it is logged, and reads as an empty one.
std::shared_ptr<TextAsset> OpenPack(const char* name) {
    return Resources::Load<TextAsset>(std::string(PACK_FOLDER) + "/" + name);
}

ByteReader ReaderOf(const std::shared_ptr<TextAsset>& pack) {
    if (!pack) return ByteReader({});
    return ByteReader({reinterpret_cast<const uint8_t*>(pack->text.data()), pack->text.size()});
}

}  // namespace

Res2DManager& Res2DManager::GetInstance() {
    // Never destroyed: its materials must not outlive the display.
    static auto* instance = new Res2DManager;
    return *instance;
}

template <class Record>
void Res2DManager::MakeSlots(Pack& pack, Slots<Record>& slots, std::vector<int32_t> offsets) {
    // Slots, requests and offsets run in parallel under one index. Both sizes are taken before the
    // offsets are moved away.
    slots.assign(offsets.size(), nullptr);
    pack.requested.assign(offsets.size(), false);
    pack.offsets = std::move(offsets);
}

template <class Record>
void Res2DManager::Free(Pack& pack, Slots<Record>& slots, int index) {
    if (!HasIndex(slots, index) || !slots[index]) return;
    slots[index]->Free();
    slots[index] = nullptr;
    // Without this, the next load of the pack would read the freed record again.
    pack.requested[index] = false;
}

// Marks a record for the next load and counts the work for the progress. The first request for a
// pack adds 3 and one for another record adds 1, so three different records make 5. An index out
// of range or a record already loaded is ignored.
template <class Record>
void Res2DManager::Request(Pack& pack, const Slots<Record>& slots, int index) {
    if (!HasIndex(slots, index) || slots[index]) return;
    if (!pack.isPending) nLoadDataCount += 2;  // opening and closing the pack
    nLoadDataCount++;
    pack.isPending = true;
    pack.requested[index] = true;
}

// Reads requested records from resumeAt on and tells whether it loaded one. In step mode it stops
// after one record, and resumeAt lets the next call go on from there.
template <class Record>
bool Res2DManager::ReadRecords(Pack& pack, Slots<Record>& slots) {
    bool hasLoaded = false;
    ByteReader reader = ReaderOf(mOpenPack);
    for (int i = pack.resumeAt; i < Count(slots); i++) {
        if (slots[i] || !pack.requested[i]) continue;
        slots[i] = std::make_shared<Record>();
        try {
            // Each record is sought anew, so a damaged one cannot shift those after it.
            reader.Seek(int64_t{pack.offsets[i]} - pack.offsets[0]);
            slots[i]->Load(reader);
        } catch (const std::out_of_range&) {
            break;
        }
        // This comes after Load, because the unit's material list is read from the pack. The
        // material phase relies on these counts.
        if constexpr (std::is_same_v<Record, UnitUI>) UpdateMaterialCount(slots[i]->GetDibInfo(), true);
        nLoadDataIdx++;
        pack.resumeAt = i + 1;
        hasLoaded = true;
        if (byLoadMode == LOADMODE_STEPBY) break;
    }
    return hasLoaded;
}

// Moves one pack through Open, Read and Close, and returns true when it is done or had nothing
// pending. Read repeats until a pass loads nothing. In step mode, two intact records take five
// calls: open, two reads, an empty read and close.
template <class Record>
bool Res2DManager::StepRecords(Pack& pack, Slots<Record>& slots) {
    if (!pack.isPending) return true;
    switch (bySubLoadPhase) {
        case Step::Open:
            mOpenPack = OpenPack(pack.name);
            nLoadDataIdx++;
            bySubLoadPhase = Step::Read;
            break;
        case Step::Read:
            if (!ReadRecords(pack, slots)) bySubLoadPhase = Step::Close;
            break;
        case Step::Close:
            pack.isPending = false;
            mOpenPack = nullptr;
            nLoadDataIdx++;
            return true;
    }
    return false;
}

void Res2DManager::Init(int UI_index) {
    // If LoadConfig throws, bInit stays false and the next Init tries again.
    if (!bInit) bInit = LoadConfig();
    LoadImmediately(UI_index);
}

// Also loads whatever was requested earlier from the other packs, because LoadResPro goes through
// them all.
void Res2DManager::LoadImmediately(int UI_index) {
    SetResUI(UI_index);
    LoadResInit(LOADMODE_ONEPASS, -1);
    LoadResPro();
}

bool Res2DManager::LoadConfig() {
    const std::shared_ptr<TextAsset> index = OpenPack(RES_PNG_FILE_NAME);
    ByteReader reader = ReaderOf(index);
    const int sectionCount = reader.ReadInt32() >> 24;
    // An index with more sections is accepted. The extra ones are still read below, since the name
    // and the game texts come after them.
    if (sectionCount < SECTION_COUNT) throw std::out_of_range("the index of the 2D packs lacks sections");
    nVersion = reader.ReadInt16();
    const auto sections = LoadData<std::vector<int32_t>>(reader, sectionCount);
    ReadUncode(reader);  // the packs' name
    strGameDatas = LoadData<std::string>(reader);

    vMaterial.assign(sections[MATERIALS].size(), nullptr);
    byMDCounts.assign(vMaterial.size(), 0);
    MakeSlots(mUnits, vUI, sections[UNITS]);
    MakeSlots(mTables, vDataTable, sections[TABLES]);
    MakeSlots(mFiles, vFile, sections[FILES]);
    return true;
}

void Res2DManager::SetResUI(int index) { Request(mUnits, vUI, index); }

void Res2DManager::SetResData(int index) { Request(mTables, vDataTable, index); }

void Res2DManager::SetResFile(int index) { Request(mFiles, vFile, index); }

// The end is included: 3 to 5 requests three units, and an end below the beginning requests none.
void Res2DManager::SetResUI(int begin, int end) {
    for (int index = begin; index <= end; index++) SetResUI(index);
}

void Res2DManager::SetResData(int start, int end) {
    for (int index = start; index <= end; index++) SetResData(index);
}

void Res2DManager::SetResFile(int start, int end) {
    for (int index = start; index <= end; index++) SetResFile(index);
}

void Res2DManager::Rewind() {
    LoadGoToPhase(LOADING_RES_TYPE_UI);
    for (Pack* pack : {&mUnits, &mTables, &mFiles}) pack->resumeAt = 0;
    nCurMaterialIdx = nLoadMaterialIdx = nLoadDataIdx = 0;
}

// Call it after the requests, because the split of the progress depends on whether units are
// pending. With units, an nMax of 100 gives 50 to the records and 50 to the materials.
void Res2DManager::LoadResInit(uint8_t mode, int nMax) {
    byLoadMode = mode;
    nDataMaxPercent = mUnits.isPending ? nMax / 2 : nMax;
    nMaterialMaxPercent = mUnits.isPending ? nMax / 2 : 1;
    byLoadPercent = 0;
    Rewind();
}

void Res2DManager::LoadGoToPhase(uint8_t phase) {
    byLoadphase = phase;
    bySubLoadPhase = Step::Open;
}

// Leaves byLoadPercent alone, so the last progress can still be read after loading ends.
void Res2DManager::LoadResClose() {
    Rewind();
    for (Pack* pack : {&mUnits, &mTables, &mFiles}) pack->isPending = false;
    nLoadDataCount = nLoadMaterialCount = nDataMaxPercent = nMaterialMaxPercent = 0;
}

// In step mode a call does one step and returns false, even when that step finishes the last
// phase. The call after it closes the load and returns true.
bool Res2DManager::LoadResPro() {
    while (byLoadphase < LOADING_RES_TYPE_CLOSE) {
        if (StepPhase()) LoadGoToPhase(byLoadphase + 1);
        UpdateProgress();
        if (byLoadMode == LOADMODE_STEPBY) return false;
    }
    LoadResClose();
    return true;
}

bool Res2DManager::StepPhase() {
    switch (byLoadphase) {
        case LOADING_RES_TYPE_UI: return StepRecords(mUnits, vUI);
        case LOADING_RES_TYPE_DATABASE: return StepRecords(mTables, vDataTable);
        case LOADING_RES_TYPE_FILES: return StepRecords(mFiles, vFile);
        // The units have been read by this phase, so their materials are already counted.
        default: return LoadProMaterial();
    }
}

void Res2DManager::UpdateProgress() {
    // Multiplying first keeps the integer division from dropping the fraction: 2 of 4 steps with a
    // share of 50 gives 25. The max avoids dividing by zero when nothing was requested.
    int percent = nLoadDataIdx * nDataMaxPercent / std::max(nLoadDataCount, 1);
    if (nLoadMaterialCount > 0) percent += nLoadMaterialIdx * nMaterialMaxPercent / nLoadMaterialCount;
    byLoadPercent = ToByte(percent);
}

// The first call frees unused materials and counts the missing ones. Later calls load one material
// each, in one-pass mode too, and nCurMaterialIdx keeps the place between them.
bool Res2DManager::LoadProMaterial() {
    if (bySubLoadPhase == Step::Open) {
        CalcMaterial();
        bySubLoadPhase = Step::Read;
        return false;
    }
    while (nCurMaterialIdx < Count(vMaterial)) {
        const int slot = nCurMaterialIdx++;
        if (vMaterial[slot] || byMDCounts[slot] == 0) continue;
        vMaterial[slot] = std::make_shared<UnitMaterial>();
        vMaterial[slot]->Load(std::to_string(slot));
        nLoadMaterialIdx++;
        return false;
    }
    return true;
}

void Res2DManager::CalcMaterial() {
    UpdateMaterial();
    nLoadMaterialCount = 0;
    for (int slot = 0; slot < Count(vMaterial); slot++) {
        if (!vMaterial[slot] && byMDCounts[slot] > 0) nLoadMaterialCount++;
    }
}

// Adds a loaded unit's uses or takes away a freed one's. Units with slots {0, 2} and {2} give slot
// 2 a count of 2. Freeing the first leaves it at 1, so UpdateMaterial frees slot 0 and keeps slot
// 2.
void Res2DManager::UpdateMaterialCount(const std::vector<int16_t>& ni, bool isload) {
    for (const int slot : ni) {
        if (HasIndex(byMDCounts, slot)) byMDCounts[slot] += isload ? 1 : -1;
    }
}

void Res2DManager::UpdateMaterial() {
    for (int slot = 0; slot < Count(vMaterial); slot++) {
        if (!vMaterial[slot] || byMDCounts[slot] > 0) continue;
        vMaterial[slot]->Free();
        vMaterial[slot] = nullptr;
    }
}

void Res2DManager::FreeUI(int index, bool bFreeMaterial) {
    if (!HasIndex(vUI, index) || !vUI[index]) return;
    // The counts must drop while the unit still exists to name its materials. The check above
    // keeps a second call from lowering them again.
    UpdateMaterialCount(vUI[index]->GetDibInfo(), false);
    Free(mUnits, vUI, index);
    // Without this, unused materials stay until a later UpdateMaterial, which the material phase
    // of a load also runs.
    if (bFreeMaterial) UpdateMaterial();
}

void Res2DManager::FreeDataTable(int index) { Free(mTables, vDataTable, index); }

void Res2DManager::FreeFile(int index) { Free(mFiles, vFile, index); }

std::shared_ptr<Material> Res2DManager::GetMaterial(int slot) const {
    return HasIndex(vMaterial, slot) && vMaterial[slot] ? vMaterial[slot]->GetMaterial() : nullptr;
}

std::vector<std::string> Res2DManager::SplitString(std::string_view text, char sn) { return Split(text, sn); }

}  // namespace zy::ui2d
