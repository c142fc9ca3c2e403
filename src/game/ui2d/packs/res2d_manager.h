// Loads the units, tables and files of the toolkit's packs by number, at once or a step a frame, with the materials
// that the loaded units use. A damaged record stays in its slot as far as it was read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui2d/packs/unit_records.h"
#include "game/ui2d/packs/unit_ui.h"

namespace zy {
struct TextAsset;
}

namespace zy::ui2d {

class Res2DManager {
public:
    static constexpr const char* RES_PNG_FILE_NAME = "res";
    static constexpr const char* RES_UI_FILE_NAME = "resUI";
    static constexpr const char* RES_DATASETS_FILE_NAME = "resDataSets";
    static constexpr const char* RES_FILES_FILE_NAME = "resFiles";

    static constexpr uint8_t LOADMODE_STEPBY = 0;
    static constexpr uint8_t LOADMODE_ONEPASS = 1;

    static constexpr uint8_t LOADING_RES_TYPE_UI = 0;
    static constexpr uint8_t LOADING_RES_TYPE_DATABASE = 1;
    static constexpr uint8_t LOADING_RES_TYPE_FILES = 2;
    static constexpr uint8_t LOADING_RES_TYPE_MATERIAL = 3;
    static constexpr uint8_t LOADING_RES_TYPE_CLOSE = 4;

    static Res2DManager& GetInstance();

    // Reads the index if that has not been done, and loads one unit. A missing or damaged index throws.
    void Init(int UI_index);
    void LoadImmediately(int UI_index);
    bool LoadConfig();

    // Requests for the next load; ranges include both ends.
    void SetResUI(int index);
    void SetResData(int index);
    void SetResFile(int index);
    void SetResUI(int begin, int end);
    void SetResData(int start, int end);
    void SetResFile(int start, int end);

    // `byLoadPercent` will run from 0 to `nMax`.
    void LoadResInit(uint8_t mode, int nMax);
    // True on the call that completes the load.
    bool LoadResPro();
    void LoadGoToPhase(uint8_t phase);
    void LoadResClose();

    // Whoever still holds the record is left with an empty one.
    void FreeUI(int index, bool bFreeMaterial);
    void FreeDataTable(int index);
    void FreeFile(int index);

    // None for a slot that is not loaded.
    std::shared_ptr<Material> GetMaterial(int slot) const;
    const std::vector<uint8_t>& GetMaterialCounts() const { return byMDCounts; }
    const std::vector<std::string>& GetGameText() const { return strGameDatas; }
    static std::vector<std::string> SplitString(std::string_view text, char sn = '\n');

    std::vector<std::shared_ptr<UnitUI>> vUI;
    std::vector<std::shared_ptr<UnitDataTable>> vDataTable;
    std::vector<std::shared_ptr<UnitFile>> vFile;
    std::vector<std::shared_ptr<UnitMaterial>> vMaterial;
    int nVersion = 0;
    uint8_t byLoadPercent = 0;

private:
    // The requests for one kind of record.
    struct Pack {
        const char* name;
        std::vector<int32_t> offsets;
        std::vector<bool> requested;
        bool isPending = false;
        int resumeAt = 0;
    };

    template <class Record>
    using Slots = std::vector<std::shared_ptr<Record>>;

    template <class Record>
    static void MakeSlots(Pack& pack, Slots<Record>& slots, std::vector<int32_t> offsets);
    template <class Record>
    static void Free(Pack& pack, Slots<Record>& slots, int index);
    template <class Record>
    void Request(Pack& pack, const Slots<Record>& slots, int index);
    // One step of a phase; true when the phase is done.
    template <class Record>
    bool StepRecords(Pack& pack, Slots<Record>& slots);
    // One pass over the requests; whether it loaded anything.
    template <class Record>
    bool ReadRecords(Pack& pack, Slots<Record>& slots);
    bool StepPhase();
    bool LoadProMaterial();
    void CalcMaterial();
    void UpdateMaterialCount(const std::vector<int16_t>& ni, bool isload);
    void UpdateMaterial();
    void UpdateProgress();
    void Rewind();

    Pack mUnits{RES_UI_FILE_NAME};
    Pack mTables{RES_DATASETS_FILE_NAME};
    Pack mFiles{RES_FILES_FILE_NAME};
    std::shared_ptr<TextAsset> mOpenPack;
    std::vector<std::string> strGameDatas;
    std::vector<uint8_t> byMDCounts;
    bool bInit = false;

    uint8_t byLoadMode = LOADMODE_STEPBY;
    uint8_t byLoadphase = LOADING_RES_TYPE_UI;
    enum class Step { Open, Read, Close } bySubLoadPhase = Step::Open;
    int nLoadDataCount = 0;
    int nLoadDataIdx = 0;
    int nLoadMaterialCount = 0;
    int nLoadMaterialIdx = 0;
    int nDataMaxPercent = 0;
    int nMaterialMaxPercent = 0;
    int nCurMaterialIdx = 0;
};

}  // namespace zy::ui2d
