/*
 * Holds slash-separated node paths, each walked child by child from the object where the search
 * starts. Every level has to match, so renaming or inserting a node in a model breaks each path
 * that passes through it. The paths are written out in full and share no common constant, so such
 * a change must be made in each of them. In DEADEYE_HEAD_POINT the order of the entries matters as
 * well as their text.
 */
#pragma once

#include <array>

namespace zy {

// Paths of bones, from the root of a model.
namespace BoneName {

// The soldier
inline constexpr const char* Weapon =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand/r hand gun";
// Same text as Weapon. The compiler joins the two literals with nothing between them, so the space
// before the closing quote is part of the node name "Bip01 R Hand".
inline constexpr const char* Weapon_ =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand/r hand gun";
// Mirrors Weapon from the clavicle down; the last node changes too, from "r hand gun" to "l hand
// gun".
inline constexpr const char* WeaponL =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L "
    "Hand/l hand gun";
// The paths of both guns, the bag and the two child bones below pass through this node, so moving
// it carries all of them along.
inline constexpr const char* UpperBody = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1";
// The sides differ in more than the letter: the right one ends in Bone03 and the left one in
// Bone01, so one cannot be made from the other by swapping R and L.
inline constexpr const char* UpperBodyChildR =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bone03";
inline constexpr const char* UpperBodyChildL =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bone01";
inline constexpr const char* Bag = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/fly_bag";
// Starts at gong_P, not at Bip01, so it resolves only from an object that has gong_P as a direct
// child.
inline constexpr const char* BowString = "gong_P/PhantomShard_ice03/W22_Line/W22_Line_Spark";

// Enemies
inline constexpr const char* ENEMY_BIP01 = "Bip01";
// A single node name, so the mesh must be a direct child of the object searched.
inline constexpr const char* EnemyMesh = "objpolySurface57";
// Ends at the toe, one node past the foot. The leg branches off Bip01 Spine, not the pelvis, and
// has a HorseLink node between calf and foot.
inline constexpr const char* LeftFoot =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 L Thigh/Bip01 L Calf/Bip01 L HorseLink/Bip01 L Foot/Bip01 L Toe0";
inline constexpr const char* RightFoot =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 R Thigh/Bip01 R Calf/Bip01 R HorseLink/Bip01 R Foot/Bip01 R Toe0";
inline constexpr const char* LeftHand =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L "
    "Hand";
// This is the Weapon path without its last node, "r hand gun".
inline constexpr const char* RightHand =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand";

// This skeleton has no Spine1: the neck sits on Bip01 Spine and is followed by Neck1. The general
// hand paths above therefore do not fit it.
inline constexpr const char* SLASHER_MOUTH = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Neck1/Bip01 Head/mouth";
// The repeated name is needed: the target is a child of a node with the same name.
inline constexpr const char* SLASHER_EYE =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Neck1/Bip01 Head/B1_EyeEffect2/B1_EyeEffect2";
// The arms hang from the head through the Ponytail chains, 1 for the left and 2 for the right, so
// they follow the head's motion.
inline constexpr const char* SLASHER_LEFT_ARM =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Neck1/Bip01 Head/Bip01 Ponytail1/Bip01 Ponytail11/Bip01 "
    "Ponytail12";
inline constexpr const char* SLASHER_RIGHT_ARM =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Neck1/Bip01 Head/Bip01 Ponytail2/Bip01 Ponytail21/Bip01 "
    "Ponytail22";
// The weapon is a child of the node that SLASHER_LEFT_ARM ends at.
inline constexpr const char* SLASHER_WEAPON =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Neck/Bip01 Neck1/Bip01 Head/Bip01 Ponytail1/Bip01 Ponytail11/Bip01 "
    "Ponytail12/Weapon";

// Ends at the neck node, which the arm and hand paths below also pass through.
inline constexpr const char* FROSTSTONE_HEAD = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck";
inline constexpr const char* FROSTSTONE_RIGHT_ARM =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm";
// Goes past the hand to its first finger node, whereas FROSTSTONE_RIGHT_ARM stops at the forearm.
inline constexpr const char* FROSTSTONE_RIGHT_HAND =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand/Bip01 R Finger1";

// Both side heads branch off Spine1 beside the neck, so they do not follow the neck's motion.
inline constexpr const char* VEREZAROZI_RIGHT_HEAD = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bone01/Bone02/Bone03";
inline constexpr const char* VEREZAROZI_LEFT_HEAD = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bone16/Bone17/Bone18";
inline constexpr const char* VEREZAROZI_RIGHT_HAND =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand";
inline constexpr const char* VEREZAROZI_LEFT_HAND =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L "
    "Hand";
// A child of the right head's last bone, so it moves with that head.
inline constexpr const char* VEREZAROZI_FIRE_POSITION =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bone01/Bone02/Bone03/FirePosition";

// The tail branches off the pelvis, so turning the spine does not turn it.
inline constexpr const char* CRIMSON_QUEEN_TAIL = "Bip01/Bip01 Pelvis/Bone07/Bone08/Bone09/Bone10/Point01";
inline constexpr const char* CRIMSON_QUEEN_LEFT_HAND =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L "
    "Hand";
inline constexpr const char* CRIMSON_QUEEN_RIGHT_HAND =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R "
    "Hand";

// This model has no Bip01 nodes; the paths start at Bone01, and the bone numbers do not mirror
// between the sides.
inline constexpr const char* DEADEYE_LEFT_ARM = "Bone01/Bone02/Bone03/Bone35/Bone36/Bone37/Bone38";
inline constexpr const char* DEADEYE_RIGHT_ARM = "Bone01/Bone02/Bone03/Bone39/Bone40/Bone41/Bone42";
inline constexpr const char* DEADEYE_SHOULDER_L = "Bone01/Bone02/Bone03/Bone39/Bone40/Bone41/LaseShoulderPointL";
inline constexpr const char* DEADEYE_SHOULDER_R = "Bone01/Bone02/Bone03/Bone35/Bone36/Bone37/LaseShoulderPointR";
// The numbers do not rise along the chain: Bone12 and Bone13 come after Bone18. Take the order
// from the model, not from the digits.
inline constexpr const char* DEADEYE_LASER_BACK_POINT_L =
    "Bone01/Bone02/Bone03/Bone14/Bone15/Bone16/Bone17/Bone18/Bone12/Bone13/LaserBackPointL";
inline constexpr const char* DEADEYE_LASER_BACK_POINT_R =
    "Bone01/Bone02/Bone03/Bone07/Bone08/Bone09/Bone10/Bone11/Bone19/Bone20/LaserBackPointR";
// The six eyes, in the order in which they fire.
inline constexpr std::array<const char*, 6> DEADEYE_HEAD_POINT = {
    "Bone01/Bone02/Bone03/Bone04/Bone82/Bone83/Bone84/LaserEyeUpPointL",
    "Bone01/Bone02/Bone03/Bone04/Bone47/Bone48/LaserEyeMidPointL",
    "Bone01/Bone02/Bone03/Bone04/Bone49/Bone50/LaserEyeLowPointL",
    "Bone01/Bone02/Bone03/Bone04/Bone32/Bone33/Bone34/LaserEyeUpPointR",
    "Bone01/Bone02/Bone03/Bone04/Bone85/Bone86/LaserEyeMidPointR",
    "Bone01/Bone02/Bone03/Bone04/Bone63/Bone64/LaserEyeLowPointR",
};

}  // namespace BoneName

}  // namespace zy
