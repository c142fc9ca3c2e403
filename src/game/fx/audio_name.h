// Resource paths of the sounds and music that the game shares.
#pragma once

namespace zy::AudioName {

// Clicks and pickups
inline constexpr const char* CLICK = "_Old/_Audio/menu/click_ok";
// AudioManager tells sounds apart by this whole string, so CLICK_BACK and CANCLE are two clips
// with two pools, and stopping one leaves the other playing.
inline constexpr const char* CLICK_BACK = "_Old/_Audio/menu/click_back";
// The path carries the same spelling as the constant. It has to match the resource, so change it
// only together with the resource's name; a failed load is cached under the string as well.
inline constexpr const char* CANCLE = "_Old/_Audio/menu/back_cancle";
inline constexpr const char* PAUSE = "_Old/_Audio/menu/pause";
// The path of PAUSE is the beginning of this one. Names are compared whole, as map keys, so a
// playing PAUSE_BACK does not count as a playing PAUSE.
inline constexpr const char* PAUSE_BACK = "_Old/_Audio/menu/pause_back";
inline constexpr const char* SWITCH_ITEM = "_Old/_Audio/menu/switch_items";
inline constexpr const char* MOUNT_WEAPON = "_Old/_Audio/menu/mount_weapon";
inline constexpr const char* MOUNT_GEARS = "_Old/_Audio/menu/mount_gears";
inline constexpr const char* RANK_UP = "_Old/_Audio/menu/rankup";
// Lies under pickup instead of menu, so the folder cannot be assumed to be the same for this whole
// group.
inline constexpr const char* MONEY_UP = "_Old/_Audio/pickup/moneyup";

// Menus
inline constexpr const char* MENU_BOTTON_BUY = "Audio/SFX/Menu/Menu_ButtonBuy";
// The constants of this group say BOTTON where the paths say Button. Code has to use the first
// spelling and a search among the resources the second.
inline constexpr const char* MENU_BOTTON_DRAG = "Audio/SFX/Menu/Menu_ButtonDrag";
// The path ends in Equipt, not in the word that the constant uses.
inline constexpr const char* MENU_BOTTON_EQUIPPED = "Audio/SFX/Menu/Menu_ButtonEquipt";
inline constexpr const char* MENU_BOTTON_OK = "Audio/SFX/Menu/Menu_ButtonOK";
inline constexpr const char* MENU_BOTTON_SELECT = "Audio/SFX/Menu/Menu_ButtonSelect";
// The four mission sounds are separate clips. A Single call for MENU_MISSION_TEXT is held back by
// a running MENU_MISSION_TEXT, but not by a running MENU_MISSION_PROGRESS.
inline constexpr const char* MENU_MISSION_DIALOGUE = "Audio/SFX/Menu/Menu_MissionDialogue";
inline constexpr const char* MENU_MISSION_END_SUM = "Audio/SFX/Menu/Menu_MissionEndSum";
inline constexpr const char* MENU_MISSION_PROGRESS = "Audio/SFX/Menu/Menu_MissionProgress";
inline constexpr const char* MENU_MISSION_TEXT = "Audio/SFX/Menu/Menu_MissionText";
// Not the same sound as CANCLE above, although the names are close: that one comes from the _Old
// folder, this one from the newer menu set.
inline constexpr const char* MENU_BOTTON_CANCEL = "Audio/SFX/Menu/Menu_ButtonCancel";
inline constexpr const char* MENU_DOOR_OPEN = "Audio/SFX/Menu/Menu_MainMenuDoorOpen";

// The menu music object and its two templates
inline constexpr const char* MENU_MUSIC_NAME = "MenuMusic";
// These two are templates to make an object from, not clips, so they do not suit PlayMusic, which
// loads an AudioClip by its name. MENU_MUSIC_NAME has no folder because it names an object and is
// not a path.
inline constexpr const char* BGM_MENU_SINGLE = "Audio/Prefab/menu_single";
inline constexpr const char* BGM_MENU_ONLINE = "Audio/Prefab/menu_online";

// Battle music
inline constexpr const char* BGM_NORMAL_STAGE = "Audio/BGM/single_level";
// PlayMusic adds to what already plays, so call StopAllMusic before changing from the stage music
// to this, or the two sound together. PLAYER_WIN is a different resource, under SFX.
inline constexpr const char* BGM_WIN = "Audio/BGM/4_win_loop";
inline constexpr const char* BGM_LOSE = "Audio/BGM/6_lose_loop";
// Music clips are loaded at each PlayMusic call and not cached, unlike the sound effects, so
// starting this one costs a load every time.
inline constexpr const char* BGM_BOSS = "Audio/BGM/7_boss";

// Player
inline constexpr const char* PLAYER_WIN = "Audio/SFX/Player/3_win";
// The counterpart of BGM_LOSE among the sound effects. Played as a sound it follows the sound mute
// and volume, while BGM_LOSE played as music follows the music settings.
inline constexpr const char* PLAYER_LOSE = "Audio/SFX/Player/5_lose";
inline constexpr const char* PLAYER_DEAD = "Audio/SFX/Player/Player_Dead";
inline constexpr const char* PLAYER_FLOAT = "Audio/SFX/Player/Player_Float";
// Each clip has its own pool, so steps started with PlaySound can overlap, each on its own source;
// PlaySoundSingle drops a step while the last one still sounds.
inline constexpr const char* PLAYER_FOOTSTEP = "Audio/SFX/Player/Player_Footstep";
// The last word is in lower case here and in the light hit, unlike in Player_Hurt. Case counts,
// since the string is also the key of the pool and of the clip cache.
inline constexpr const char* PLAYER_HIT_HEAVY = "Audio/SFX/Player/Player_Hit_heavy";
inline constexpr const char* PLAYER_HIT_LIGHT = "Audio/SFX/Player/Player_Hit_light";
inline constexpr const char* PLAYER_HURT = "Audio/SFX/Player/Player_Hurt";
// The resource has no Player_ prefix, unlike most of its neighbours.
inline constexpr const char* PLAYER_SHILED_ACTIVE = "Audio/SFX/Player/ShieldActive";

// Vehicles
inline constexpr const char* ATV_MINI_OPEN = "Audio/SFX/Vehicle/Vechicle_01_ATVmini_Open";
// The move and shoot paths lack the Vechicle_ prefix that the open and idle paths have. Paths
// therefore cannot be put together from a vehicle and an action; each one is written out in full.
inline constexpr const char* ATV_MINI_MOVE = "Audio/SFX/Vehicle/01_ATVmini_Move";
// Idle and move are two clips, so a change from one to the other takes a StopSound with the old
// constant as well as a play with the new one.
inline constexpr const char* ATV_MINI_IDLE = "Audio/SFX/Vehicle/Vechicle_01_ATVmini_Idle";
inline constexpr const char* ATV_MINI_SHOOT = "Audio/SFX/Vehicle/01_ATVmini_Shoot";
inline constexpr const char* ZAVE_TURRET_OPEN = "Audio/SFX/Vehicle/Vechicle_02_Turret_Open";
inline constexpr const char* ZAVE_TURRET_SHOOT = "Audio/SFX/Vehicle/Vechicle_02_Turret_Shoot";

// Weapons
inline constexpr const char* GUN_01_SMG = "Audio/SFX/Weapon/gun_01_smg";
inline constexpr const char* GUN_02_SHOTGUN = "Audio/SFX/Weapon/gun_02_shotgun";
inline constexpr const char* GUN_03_RPG = "Audio/SFX/Weapon/gun_03_RPG";
// The launch and the boom are separate clips, so the boom can be placed with PlaySoundAt where the
// rocket ends while the launch still sounds at the gun.
inline constexpr const char* GUN_03_RPG_BOOM = "Audio/SFX/Weapon/gun_03_RPG_boom";
// From here on the numbered guns begin with a capital Gun_, while the three before begin with
// gun_.
inline constexpr const char* GUN_04_LaserShotgun = "Audio/SFX/Weapon/Gun_04_LaserShotgun";
inline constexpr const char* GUN_05_LaserRifle = "Audio/SFX/Weapon/Gun_05_LaserRifle";
inline constexpr const char* GUN_06_DoublePistol = "Audio/SFX/Weapon/Gun_06_DoublePistol";
// Separate from the shot, so that a charge can be cut short without silencing a shot. Pass the
// owner to both the play and the stop: StopSound with the name alone is not limited to one owner's
// charge.
inline constexpr const char* GUN_07_RailgunCharge = "Audio/SFX/Weapon/Gun_07_RailGun_Charge";
inline constexpr const char* GUN_07_RailgunShot = "Audio/SFX/Weapon/Gun_07_RailGun_shoot";
inline constexpr const char* SWORD_SWING = "_Old/_Audio/light_sword/light_sword_swing01";
// Nothing in the path says that this is the hit; it differs from the swing above only by the
// missing word swing.
inline constexpr const char* SWORD_HIT = "_Old/_Audio/light_sword/light_sword01";
inline constexpr const char* MACHINE_GUN = "_Old/_Audio/machinegun/M-27B1_FiringSound_02";
// Belongs to GUN_06_DoublePistol: the path is that gun's path with _PowerAttack added.
inline constexpr const char* GUN_06_ChargeDoublePistol = "Audio/SFX/Weapon/Gun_06_DoublePistol_PowerAttack";
// The space before left is part of the resource's name, as it is before right in the next path.
// Trimming or replacing it gives another path.
inline constexpr const char* SWORD_LEFT = "Audio/SFX/Weapon/Weapon_BladeSwing1 left";
inline constexpr const char* SWORD_RIGHT = "Audio/SFX/Weapon/Weapon_BladeSwing1 right";
// Number 2 of the blade swings; left and right are both number 1.
inline constexpr const char* SWORD_ROTATE = "Audio/SFX/Weapon/Weapon_BladeSwing2";

// Ordinary enemies
inline constexpr const char* ENEMY_AMBIENT1_DIGGER = "Audio/SFX/Enemy/Enemy_Ambient1_Digger";
// The two smashes are independent clips, so a Single call for one still plays while the other
// sounds.
inline constexpr const char* ENEMY_SMASH01 = "Audio/SFX/Enemy/Enemy_smash1";
inline constexpr const char* ENEMY_SMASH02 = "Audio/SFX/Enemy/Enemy_smash2";

// Slasher
inline constexpr const char* SLASHER_ATTACK01 = "Audio/SFX/Enemy/Slasher/Boss1_Attack01";
// The numbers follow the resource names and have gaps, here from 01 to 03, so do not compute a
// path from the index of an attack.
inline constexpr const char* SLASHER_ATTACK03 = "Audio/SFX/Enemy/Slasher/Boss1_Attack03";
inline constexpr const char* SLASHER_ATTACKED = "Audio/SFX/Enemy/Slasher/Boss1_Attacked";
inline constexpr const char* SLASHER_DASH02 = "Audio/SFX/Enemy/Slasher/Boss1_Dash02";
inline constexpr const char* SLASHER_DEAD = "Audio/SFX/Enemy/Slasher/Boss1_Dead";
inline constexpr const char* SLASHER_RAGE = "Audio/SFX/Enemy/Slasher/Boss1_Rage";
inline constexpr const char* SLASHER_RANGE01 = "Audio/SFX/Enemy/Slasher/Boss1_Range01";
inline constexpr const char* SLASHER_RANGE02 = "Audio/SFX/Enemy/Slasher/Boss1_Range02";
inline constexpr const char* SLASHER_RUN = "Audio/SFX/Enemy/Slasher/Boss1_Run";
inline constexpr const char* SLASHER_SPIKE_EXPLODE = "Audio/SFX/Enemy/Slasher/Boss1_Spike_Explode";
inline constexpr const char* SLASHER_STEPBACK = "Audio/SFX/Enemy/Slasher/Boss1_Stepback";
// The weapon has its own clip beside the body's SLASHER_ATTACK01. A move that uses both needs two
// plays, and two stops when it is broken off.
inline constexpr const char* SLASHER_WEAPON_ATTACK01 = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Attack01";
inline constexpr const char* SLASHER_WEAPON_ATTACK02 = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Attack02";
inline constexpr const char* SLASHER_WEAPON_DASH02 = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Dash02";
inline constexpr const char* SLASHER_WEAPON_DROP = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Drop";
inline constexpr const char* SLASHER_WEAPON_GET = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Get";
inline constexpr const char* SLASHER_WEAPON_HIT = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Hit";
inline constexpr const char* SLASHER_WEAPON_SPIN = "Audio/SFX/Enemy/Slasher/Boss1_Weapon_Spin";

// Dead Eye
inline constexpr const char* DEADEYE_ATTACK01 = "Audio/SFX/Enemy/DeadEye/Boss2_Attack01";
inline constexpr const char* DEADEYE_ATTACK03 = "Audio/SFX/Enemy/DeadEye/Boss2_Attack03";
inline constexpr const char* DEADEYE_ATTACKED = "Audio/SFX/Enemy/DeadEye/Boss2_Attacked";
inline constexpr const char* DEADEYE_DEAD = "Audio/SFX/Enemy/DeadEye/Boss2_Dead";
inline constexpr const char* DEADEYE_DASH = "Audio/SFX/Enemy/DeadEye/Boss2_Dash";
inline constexpr const char* DEADEYE_LEAP_ATTACK = "Audio/SFX/Enemy/DeadEye/Boss2_Leapattack";
// The two long lasers are separate clips, so a laser that is broken off has to be stopped with the
// constant it was started with.
inline constexpr const char* DEADEYE_LASER_LONG0 = "Audio/SFX/Enemy/DeadEye/Boss2_NonAni_LaserLong0";
inline constexpr const char* DEADEYE_LASER_LONG1 = "Audio/SFX/Enemy/DeadEye/Boss2_NonAni_LaserLong1";
inline constexpr const char* DEADEYE_LASER_SHORT = "Audio/SFX/Enemy/DeadEye/Boss2_NonAni_LaserShort";
inline constexpr const char* DEADEYE_RAGE = "Audio/SFX/Enemy/DeadEye/Boss2_Rage";
inline constexpr const char* DEADEYE_RANGE03 = "Audio/SFX/Enemy/DeadEye/Boss2_Range03";
inline constexpr const char* DEADEYE_ROCK_ATTACK = "Audio/SFX/Enemy/DeadEye/Boss2_Rockattack";
inline constexpr const char* DEADEYE_ROCK_FALL = "Audio/SFX/Enemy/DeadEye/Boss2_Rockfall";
inline constexpr const char* DEADEYE_ROOF_DOWN = "Audio/SFX/Enemy/DeadEye/Boss2_Roofdown";
inline constexpr const char* DEADEYE_RUN = "Audio/SFX/Enemy/DeadEye/Boss2_Run";
inline constexpr const char* DEADEYE_ROOF_RANGE04 = "Audio/SFX/Enemy/DeadEye/Boss2_Roofrange04";
// The ending is a clip of its own. If DEADEYE_ROOF_RANGE04 runs as a loop, stop that one when this
// starts, as playing this does not end it.
inline constexpr const char* DEADEYE_ROOF_RANGE04_END = "Audio/SFX/Enemy/DeadEye/Boss2_Roofrange04end";

// Frost Stone
inline constexpr const char* FROSTSTONE_RUN = "Audio/SFX/Enemy/FrostStone/Boss3_Run";
inline constexpr const char* FROSTSTONE_RAGE = "Audio/SFX/Enemy/FrostStone/Boss3_Rage";
inline constexpr const char* FROSTSTONE_ATTACK01 = "Audio/SFX/Enemy/FrostStone/Boss3_Attack01";
inline constexpr const char* FROSTSTONE_ATTACK02 = "Audio/SFX/Enemy/FrostStone/Boss3_Attack02";
// The constant has no number, but the path has a 1, which sets it apart from FROSTSTONE_SNOWBALL2.
inline constexpr const char* FROSTSTONE_SNOWBALL = "Audio/SFX/Enemy/FrostStone/Boss3_snowball1";
inline constexpr const char* FROSTSTONE_SNOWBALL_END = "Audio/SFX/Enemy/FrostStone/Boss3_snowball1_end";
inline constexpr const char* FROSTSTONE_SNOWBALL2 = "Audio/SFX/Enemy/FrostStone/Boss3_snowball2";
inline constexpr const char* FROSTSTONE_SNOWBALL2_END = "Audio/SFX/Enemy/FrostStone/Boss3_snowball2_end";
inline constexpr const char* FROSTSTONE_DASH = "Audio/SFX/Enemy/FrostStone/Boss3_dash";
inline constexpr const char* FROSTSTONE_JUMP01 = "Audio/SFX/Enemy/FrostStone/Boss3_jump01";
inline constexpr const char* FROSTSTONE_JUMP_ATTACK = "Audio/SFX/Enemy/FrostStone/Boss3_jumpattack";
inline constexpr const char* FROSTSTONE_JUMP02 = "Audio/SFX/Enemy/FrostStone/Boss3_jump02";
inline constexpr const char* FROSTSTONE_RANDOM = "Audio/SFX/Enemy/FrostStone/Boss3_Random";
inline constexpr const char* FROSTSTONE_SPIKE = "Audio/SFX/Enemy/FrostStone/Boss3_spike";
// Written spikeend, without the underscore of the two snowball endings, so an ending cannot be
// found by adding a fixed suffix.
inline constexpr const char* FROSTSTONE_SPIKE_END = "Audio/SFX/Enemy/FrostStone/Boss3_spikeend";
inline constexpr const char* FROSTSTONE_ARMOR_UP = "Audio/SFX/Enemy/FrostStone/Boss3_Armorup";
inline constexpr const char* FROSTSTONE_ATTACKED = "Audio/SFX/Enemy/FrostStone/Boss3_Attacked";
inline constexpr const char* FROSTSTONE_DEAD = "Audio/SFX/Enemy/FrostStone/Boss3_Dead";

// Verezarozi
inline constexpr const char* VEREZAROZI_RUN = "Audio/SFX/Enemy/Verezarozi/Boss4_Run";
inline constexpr const char* VEREZAROZI_ATTACK01 = "Audio/SFX/Enemy/Verezarozi/Boss4_Attack01";
inline constexpr const char* VEREZAROZI_ATTACK02 = "Audio/SFX/Enemy/Verezarozi/Boss4_Attack02";
// The constant puts PRE last and the path puts pre first; the hits themselves are the next clip.
inline constexpr const char* VEREZAROZI_3HIT_PRE = "Audio/SFX/Enemy/Verezarozi/Boss4_pre3hit";
inline constexpr const char* VEREZAROZI_3HIT = "Audio/SFX/Enemy/Verezarozi/Boss4_3hit";
inline constexpr const char* VEREZAROZI_3FIREBALL = "Audio/SFX/Enemy/Verezarozi/Boss4_3fireball";
inline constexpr const char* VEREZAROZI_BIG_FIREBALL = "Audio/SFX/Enemy/Verezarozi/Boss4_bigfireball";
// A separate clip, so the impact can be placed where the fireball lands and can overlap the sound
// of its flight.
inline constexpr const char* VEREZAROZI_BIG_FIREBALL_HIT = "Audio/SFX/Enemy/Verezarozi/Boss4_bigfireballhit";
inline constexpr const char* VEREZAROZI_PUSH = "Audio/SFX/Enemy/Verezarozi/Boss4_push";
inline constexpr const char* VEREZAROZI_PRE_FIRE = "Audio/SFX/Enemy/Verezarozi/Boss4_prefire";
inline constexpr const char* VEREZAROZI_PRE_WIND = "Audio/SFX/Enemy/Verezarozi/Boss4_prewind";
inline constexpr const char* VEREZAROZI_DASH02 = "Audio/SFX/Enemy/Verezarozi/Boss4_dash02";
inline constexpr const char* VEREZAROZI_RAGE = "Audio/SFX/Enemy/Verezarozi/Boss4_rage";
// The constant is in mixed case, unlike its neighbours, and C++ tells the two apart.
inline constexpr const char* VEREZAROZI_Cyclone = "Audio/SFX/Enemy/Verezarozi/Boss4_cyclone";
inline constexpr const char* VEREZAROZI_ATTACKED = "Audio/SFX/Enemy/Verezarozi/Boss4_Attacked";
inline constexpr const char* VEREZAROZI_DEAD = "Audio/SFX/Enemy/Verezarozi/Boss4_Dead";

// Crimson Queen
inline constexpr const char* CRIMSONQUEEN_RUN = "Audio/SFX/Enemy/CrimsonQueen/Boss5_run";
// Opening is bee01 and closing is bee03. Only the constants say which is which, so keep the pair
// together when the resources change.
inline constexpr const char* CRIMSONQUEEN_BEE_OPEN = "Audio/SFX/Enemy/CrimsonQueen/Boss5_bee01";
inline constexpr const char* CRIMSONQUEEN_BEE_CLOSE = "Audio/SFX/Enemy/CrimsonQueen/Boss5_bee03";
inline constexpr const char* CRIMSONQUEEN_BOMB_DROP = "Audio/SFX/Enemy/CrimsonQueen/Boss5_bombdrop";
inline constexpr const char* CRIMSONQUEEN_BOMB_LAND = "Audio/SFX/Enemy/CrimsonQueen/Boss5_bombland";
inline constexpr const char* CRIMSONQUEEN_LASER02 = "Audio/SFX/Enemy/CrimsonQueen/Boss5_laser02";
inline constexpr const char* CRIMSONQUEEN_LASER_BEE = "Audio/SFX/Enemy/CrimsonQueen/Boss5_laserbee";
inline constexpr const char* CRIMSONQUEEN_ATTACK01 = "Audio/SFX/Enemy/CrimsonQueen/Boss5_Attack01";
inline constexpr const char* CRIMSONQUEEN_ATTACK02 = "Audio/SFX/Enemy/CrimsonQueen/Boss5_Attack02";
inline constexpr const char* CRIMSONQUEEN_RAGE = "Audio/SFX/Enemy/CrimsonQueen/Boss5_Rage";
inline constexpr const char* CRIMSONQUEEN_ROCKET = "Audio/SFX/Enemy/CrimsonQueen/Boss5_rocket";
inline constexpr const char* CRIMSONQUEEN_ATTACKED = "Audio/SFX/Enemy/CrimsonQueen/Boss5_Attacked";
inline constexpr const char* CRIMSONQUEEN_DEAD = "Audio/SFX/Enemy/CrimsonQueen/Boss5_Dead";
inline constexpr const char* CRIMSONQUEEN_DASH01 = "Audio/SFX/Enemy/CrimsonQueen/Boss5_dash01";
inline constexpr const char* CRIMSONQUEEN_DASH02 = "Audio/SFX/Enemy/CrimsonQueen/Boss5_dash02";

// Companions
inline constexpr const char* VOID1_EXPLODE = "Audio/SFX/ZyVoid/Void1_Attack1";
// The paths call the explosion Attack1 and its end Attack2, so the constants are the only hint
// that the two follow each other.
inline constexpr const char* VOID1_EXPLODE_END = "Audio/SFX/ZyVoid/Void1_Attack2";
inline constexpr const char* VOID2_AUTOHEAL = "Audio/SFX/ZyVoid/Void2_Heal_Normal";
// The plain HEAL is the big heal, and VOID2_AUTOHEAL above is the normal one; the two are easily
// swapped.
inline constexpr const char* VOID2_HEAL = "Audio/SFX/ZyVoid/Void2_Heal_Big";
inline constexpr const char* VOID3_ATTACK = "Audio/SFX/ZyVoid/Void3_Attack_Long";
inline constexpr const char* VOID4_INVISIBLE = "Audio/SFX/ZyVoid/Void4_Invisible";
// The resource is named after a teleport, not after scouting.
inline constexpr const char* VOID5_SCOUT = "Audio/SFX/ZyVoid/Void5_Teleport";

}  // namespace zy::AudioName
