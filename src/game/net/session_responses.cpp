/*
 * Handles what the server says about the session: login, clock, errors and logout. A login works
 * in two steps: ReadData decodes the message and loads any save record into a staging copy, and
 * ProcessLogic later applies the result to the profile, the lobby and the menus. What the first
 * step finds out is kept in mDataValid and mRecord, so ReadData has to come first. The answers
 * that show the server is alive also renew the time of last contact in TimeManager.
 */
#include "game/net/session_responses.h"

#include "base/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/localization_manager.h"
#include "game/menus/front/main_menu_2d_script.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/net/loadout_fields.h"
#include "game/net/loadtest/ui_robot.h"
#include "game/net/lobby.h"
#include "game/net/network_manager.h"
#include "game/net/time_manager.h"
#include "game/profile/recordset.h"
#include "game/profile/sub_records.h"
#include "game/profile/user_state.h"
#include "game/services/notice_requests.h"

namespace zy {
namespace {

const ResponseEntry<ServerExceptionResponse> SERVER_EXCEPTION(ResponseType::ServerExceptionResponse);
const ResponseEntry<PlayerLogoutResponse> PLAYER_LOGOUT(ResponseType::PlayerLogoutResponse);
const ResponseEntry<RoleLoginResponse> ROLE_LOGIN(ResponseType::RoleLoginResponse);
const ResponseEntry<RoomTimeSynchronizeResponse> ROOM_TIME(ResponseType::RoomTimeSynchronize);
const ResponseEntry<GuestLoginResponse> GUEST_LOGIN(ResponseType::GuestLoginResponse);
const ResponseEntry<TimeSynchronizeResponse> TIME(ResponseType::TimeSynchronizeResponse);

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// Does nothing when there is no network manager, so it can be called after the network has been
// taken down.
void CloseConnection() {
    if (const auto network = GameApp::GetInstance().GetNetworkManager()) network->CloseConnection();
}

// Login, guest login and the room clock come through here. TimeSynchronizeResponse calls
// Synchronize instead, as it has times to pass on.
void NoteAnswer() { TimeManager::GetInstance().LastSynTime = Time::Now(); }

}  // namespace

void RoleLoginAnswer::Fields(Wire& wire) {
    wire.Bool(mSuccess);
    // A failed login is this one flag. The rest keeps its defaults, so mSendDownloadData is false
    // and no record is looked for.
    if (!mSuccess) return;
    wire.Int(mChannelId);
    wire.Bool(mIsRegist);
    wire.Byte(mUserType);
    wire.Bool(mNeedResetFriendTime);
    wire.Bool(mFirstBossChallenge);
    wire.Bool(mEnableMutantMode);
    wire.String(mName);
    wire.Int(mExp);
    wire.Byte(mPrestige);
    // Stores the count and sizes the list in one step. The loadouts themselves come only after the
    // next two bytes, so the size has to be fixed here for the loop to use.
    mCustomizeDataArray.resize(mCustomizeSize = wire.Count(mCustomizeDataArray.size()));
    wire.Byte(mPvpSkillGridSize);
    wire.Byte(mCustomizeId);
    for (OnlineCustomizeData& loadout : mCustomizeDataArray) LoadoutFields(wire, loadout);
    // The message ends here for other user types: a robot, type 99, gets its loadouts but no save
    // fields, and mSendDownloadData stays false.
    if (mUserType != static_cast<int>(EUserType::USER) && mUserType != static_cast<int>(EUserType::GUEST)) return;
    wire.Int(mSaveNum);
    wire.Bool(mSendDownloadData);
    wire.Bool(mCanUploadData);
    if (!mSendDownloadData) return;
    wire.String(mRecordVersion);
    // Takes whatever is left of the message, so no field can be added after it.
    wire.Rest(mRecordBlocks);
}

void RoleLoginResponse::ReadData(const std::vector<std::uint8_t>& data) {
    ResponseOf::ReadData(data);
    // Starts out equal to mSuccess; ReadRecord can only turn it to false. A login without a record
    // is therefore valid as soon as it succeeds.
    mDataValid = mSuccess;
    if (mSuccess && mSendDownloadData) ReadRecord();
}

// The record fills a staging copy: the profile itself is not touched on this thread.
void RoleLoginResponse::ReadRecord() {
    try {
        mRecord = RecordFactory::CreateRecord(mRecordVersion, Profile());
        // Thrown inside the try block on purpose, so an unknown version ends the same way as a
        // record that fails to load.
        if (!mRecord) throw std::runtime_error("the record is of an unknown version");
        mRecord->LoadBytesBuffer(mRecordBlocks);
    } catch (const std::exception& error) {
        Log(error.what());
        Log("Invalid binary data!!! ");
        // The exception goes no further. This flag carries the failure over to ProcessLogic, which
        // tells the player.
        mDataValid = false;
    }
}

void RoleLoginResponse::ProcessLogic() {
    // Stored before the validity test, so the profile knows the version even when the record could
    // not be read.
    if (mSuccess && mSendDownloadData) Profile().readVersion = mRecordVersion;
    // Past this line the login was refused or its record was unreadable, and the network is taken
    // down in both cases.
    if (mDataValid) return Accept();
    GameApp::GetInstance().DestoryNetWork();
    UIMsgBox::GetInstance()->CloseMessage();
    const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance;
    // mSuccess tells the two failures apart: true means that the login worked but the record did
    // not, false that the server refused.
    if (title && mSuccess) title->LogicSavaDataInvalid();
    if (title && !mSuccess) title->LogicServerFailed();
}

void RoleLoginResponse::Accept() {
    NoteAnswer();
    Lobby& lobby = Lobby::GetInstance();
    lobby.SetChannelID(mChannelId);
    lobby.FirstBossChallenge = mFirstBossChallenge;
    lobby.EnableMutantMode = mEnableMutantMode;

    // Built in full first and then handed over in one call, so the profile is not given a
    // half-filled player.
    OnlinePlayer player;
    player.SetExp(mExp);
    player.SetPrestige(mPrestige);
    player.SetOnlineCustomizeArray(mCustomizeDataArray);
    Profile().SetOnlinePlayer(player);

    // The title takes precedence. The lobby is told only when no title exists, and with neither on
    // screen the profile and the Lobby are still updated.
    if (const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance) {
        title->bIsRegist = mIsRegist;
        title->bNeedResetFriendTime = mNeedResetFriendTime;
        title->bSendDownloadData = mSendDownloadData;
        title->bCanUploadData = mCanUploadData;
        // Null when the server sent no record. It is handed over, like the flags above, before
        // CorrectLogin and UploadDataLogic run, so both find it in place.
        if (mRecord) title->SetRecordFromServer(mRecord);
        title->CorrectLogin();
        title->UploadDataLogic();
    } else if (LobbyScript::mInstance) {
        LobbyScript::mInstance->OnRegistComplete();
    }
}

// A guest's answer holds nothing but the channel ID, so there is no record to check and no player
// data to store.
void GuestLoginResponse::ProcessLogic() {
    NoteAnswer();
    Lobby::GetInstance().SetChannelID(channelID);
    if (const Ref<MainMenu2DScript> title = MainMenu2DScript::mInstance) {
        title->GotoMultiMenu();
        title->CorrectLogin();
    }
}

void ServerExceptionBody::Fields(Wire& wire) {
    wire.LongString(command);
    wire.LongString(exception);
}

void ServerExceptionResponse::ProcessLogic() {
    // Comes first, so the session is over before the report is sent and the message shown. The
    // report goes out through SendToService.
    CloseConnection();
    SendToService(std::make_shared<ZyHandlerExceptionRequest>(
        Profile().GetOnlineUserId(), "Server Exception!!!\n\n" + command + "\n\n" + exception));
    UIMsgBox::GetInstance()->ShowException(UIMsgBox::GetInstance().Get());
}

void PlayerLogoutResponse::ProcessLogic() {
    CloseConnection();
    // A battle is recognised by an object named "GameUI" with an InGameUIScript on it. If either
    // is missing, the general logout message is shown instead.
    const Ref<Object> gameUi = Scene::Find("GameUI");
    // The object may be null, so it is tested before its component is asked for.
    if (const Ref<InGameUIScript> battle = gameUi ? gameUi->GetComponent<InGameUIScript>() : nullptr) {
        // The battle script is passed along with the box, together with the event that marks it as
        // a forced logout.
        UIMsgBox::GetInstance()->ShowMessage(battle.Get(), Localize("LOC_MESSEGE_39"), UIMsgBox::TYPE_CONFIRM,
                                             UIMsgBox::EVENT_FORCE_LOGOUT);
    } else {
        UIMsgBox::GetInstance()->ShowForceLogoutMessage();
    }
}

// The id leads on the wire, while Synchronize takes the time first, so the two orders must not be
// mixed up.
void TimeSynchronizeAnswer::Fields(Wire& wire) {
    wire.Byte(id);
    wire.Int(time);
    wire.Long(timeAtSend);
}

void TimeSynchronizeResponse::ProcessLogic() { TimeManager::GetInstance().Synchronize(time, id, timeAtSend); }

// A bot's pings carry no send time.
void TimeSynchronizeResponse::ProcessRobotLogic(UIRobot& robot) { robot.timeMgr.Synchronize(time, id, 0); }

void RoleLoginResponse::ProcessRobotLogic(UIRobot& robot) {
    if (UIRobot::sShowLog) Log("RoleLoginRespose::ProcessRobotLogic");
    // SetMasterPlayerResponse compares against this ID to decide whether the robot is master.
    robot.lobby.SetChannelID(mChannelId);
}

// The id in the body is not used; the arrival alone counts.
void RoomTimeSynchronizeResponse::ProcessLogic() { NoteAnswer(); }

}  // namespace zy
