// Loading and saving the application's profile.
#include "game/frame/game_app.h"

#include "base/log.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/profile/counting.h"
#include "game/profile/recordset.h"
#include "game/profile/save/save_files.h"
#include "game/profile/user_state.h"

namespace zy {

namespace {

// The label of files that could not be loaded and have no copy yet. Nothing is saved over them until they have.
std::optional<std::string> uncopiedLabel;
// The player is told when saving starts to fail, not at every attempt.
bool lastSaveFailed = false;

// True when no failed load still awaits its copy. If copying fails, the label is kept, so each
// later save tries again and is refused until a copy succeeds.
bool ProtectUnloadedFiles(const SaveFiles& files) {
    if (uncopiedLabel && files.CopyAside(*uncopiedLabel)) uncopiedLabel.reset();
    return !uncopiedLabel;
}

uint8_t GiveUp(const SaveFiles& files, const std::string& label, uint8_t result) {
    uncopiedLabel = label;
    // The outcome can be ignored: on failure the label stays set, and WriteProfile checks it
    // again.
    ProtectUnloadedFiles(files);
    return result;
}

bool ReadProfile(UserState& profile, const Bytes& bytes, std::string& version) {
    ByteReader reader(bytes);
    try {
        if (profile.LoadData(reader, version)) return true;
        Log("Version: {} is unknown", version);
    } catch (const std::exception& error) {
        Log("Version: {} {}", version, error.what());
    }
    return false;
}

// The record is built in memory first, so a value that does not fit leaves the files untouched.
// The chained steps stop at the first failure: without the copy or the password, the profile is
// not written.
bool WriteProfile(UserState& profile) {
    const SaveFiles files = SaveFiles::OfThisDevice();
    ByteWriter writer;
    try {
        profile.SaveData(writer);
    } catch (const std::exception& error) {
        Log("The profile does not fit its record: {}", error.what());
        return false;
    }
    // The password first: an old save is the only other place that may hold it.
    return ProtectUnloadedFiles(files) && files.WritePassword(profile.GetOnlinePassword()) &&
           files.Write(writer.Written());
}

}  // namespace

uint8_t GameApp::Load() {
    const SaveFiles files = SaveFiles::OfThisDevice();
    const SaveFiles::Contents contents = files.Read();
    if (contents.status == SaveFiles::Status::Missing) return GiveUp(files, "incomplete", RECORD_NOT_EXIST);
    if (contents.status == SaveFiles::Status::Mismatch) return GiveUp(files, "mismatch", RECORD_MISMATCH);

    UserState& profile = GetUserState();
    std::string version;
    if (!ReadProfile(profile, contents.profile, version)) return GiveUp(files, version, RECORD_ERROR);
    // Cancels a copy still owed by an earlier failed load, which would otherwise hold up saving.
    uncopiedLabel.reset();
    // A password found in the save itself wins over the one in the separate file.
    if (profile.GetOnlinePassword().empty()) profile.SetOnlinePassword(files.ReadPassword());

    const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance;
    if (title) title->InitLanguage();
    if (version != RecordFactory::CURRENT_VERSION) {
        profile.UpgradeFromOldVersion();
        if (title) title->ShowMithrilHandleMessage();
        // Stores the upgraded profile at once; Load still reports success if this save fails.
        Save();
    }
    return RECORD_CORRECT;
}

bool GameApp::Save() {
    UserState& profile = GetUserState();
    if (!profile.bInit) {
        Log("no save");
        return false;
    }
    if (!profile.GetCurrentCustomize().IsPvp) profile.SaveCurrentCustomize(true, 0);
    // Raised before writing so that the saved record carries the new number; a failed save uses
    // one up too.
    profile.SetSaveNum(AddClamped(profile.GetSaveNum(), 1));

    const bool saved = WriteProfile(profile);
    if (!saved) {
        LogError("The profile could not be saved");
        if (!lastSaveFailed && UIMsgBox::instance) UIMsgBox::instance->ShowConfirmMessage(Localize("LOC_SAVE_FAILED"));
    }
    // A success arms the message again: with fail, fail, success, fail, it is due on the first and
    // fourth attempts.
    lastSaveFailed = !saved;
    return saved;
}

}  // namespace zy
