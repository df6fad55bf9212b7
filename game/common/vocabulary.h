// The strings the games' scripts share: preference keys, tags, object names, named messages,
// delayed calls and scene names. Each is spelled once, here; they are compared exactly.
#pragma once

#include <string_view>

namespace pa {

/// Preference store keys.
namespace key {
inline constexpr std::string_view hiscore = "hiscore";                    // int, best runner score
inline constexpr std::string_view totalcoin = "totalcoin";                // int, coin purse
inline constexpr std::string_view totallifesaver = "totallifesaver";      // int, continues left
inline constexpr std::string_view shieldtime = "shieldtime";              // int, seconds
inline constexpr std::string_view healvalue = "healvalue";                // int, hundredths
inline constexpr std::string_view armourkey = "armourkey";                // int, armour level
inline constexpr std::string_view power1 = "power1";                      // int, stock
inline constexpr std::string_view power2 = "power2";                      // int, stock
inline constexpr std::string_view soundvol = "soundvol";                  // float, runner volume
inline constexpr std::string_view sound_volume = "sound_volume";          // float, level game
inline constexpr std::string_view sworduse = "sworduse";                  // string, sword name
inline constexpr std::string_view playednum = "playednum";                // int, ad pacing
inline constexpr std::string_view lifesaverspawner = "lifesaverspawner";  // int, tile counter
inline constexpr std::string_view coin = "coin";                          // int, 3D coin text
// The app's own, beside the scripts' keys: how the runner reads the phone's tilt.
inline constexpr std::string_view tiltsensitivity = "tiltsensitivity";  // float, tilt factor
inline constexpr std::string_view tiltzero = "tiltzero";  // float, sideways g held as level
// The app's own: each game's first-play hint, 1 once the player has seen it through.
inline constexpr std::string_view hintrunner = "hintrunner";      // int
inline constexpr std::string_view hinttiltball = "hinttiltball";  // int
inline constexpr std::string_view hintbubbles = "hintbubbles";    // int
// 1 while the bubble shooter's sound is switched off.
inline constexpr std::string_view bubblesmute = "bubblesmute";  // int
// 1 once a tilt-ball level has been picked: the first one opens with the level's help.
inline constexpr std::string_view tiltballplayed = "tiltballplayed";  // int
// 0 when the player has switched the tilt-ball's ghost run off; missing or 1 shows it.
inline constexpr std::string_view tiltballghost = "tiltballghost";  // int
}  // namespace key

/// Values seeded under the keys above when they are missing.
namespace seed {
inline constexpr int totallifesaver = 5;
inline constexpr int shieldtime = 10;
inline constexpr int healvalue = 10;
inline constexpr int armourkey = 10;
inline constexpr int power1 = 20;
inline constexpr int power2 = 10;
inline constexpr float soundvol = 1.0f;
inline constexpr float sound_volume = 1.0f;
inline constexpr std::string_view sworduse = "sword1";
inline constexpr int playednum = 1;
inline constexpr int lifesaverspawner = 0;
inline constexpr int coin = 0;
}  // namespace seed

/// Level profile entries kept by the level-management package.
namespace profile {
inline constexpr std::string_view star_1 = "star_1";
inline constexpr std::string_view star_2 = "star_2";
inline constexpr std::string_view star_3 = "star_3";
inline constexpr std::string_view medal = "medal";
inline constexpr std::string_view bronze = "bronze";
inline constexpr std::string_view silver = "silver";
inline constexpr std::string_view gold = "gold";
// The app's own, beside the stars and the medal: the level's best run from the spawn to the
// finish, a string of seconds with two decimals ("12.34").
inline constexpr std::string_view best_time = "best_time";
// The app's own: the recording of the level's best run that its ghost replays (ghost_track.h).
inline constexpr std::string_view ghost = "ghost";
}  // namespace profile

/// Tags the scripts test.
namespace tag {
inline constexpr std::string_view enemylookat = "enemylookat";
inline constexpr std::string_view flyup = "flyup";
inline constexpr std::string_view shield = "shield";
inline constexpr std::string_view collectable = "collectable";
inline constexpr std::string_view lifesaver = "lifesaver";
inline constexpr std::string_view armour = "armour";
inline constexpr std::string_view gift = "gift";
inline constexpr std::string_view arrow = "arrow";
inline constexpr std::string_view enemyweapon = "enemyweapon";
inline constexpr std::string_view enemy = "enemy";
inline constexpr std::string_view enemyarch = "enemyarch";
inline constexpr std::string_view obstacle1 = "obstacle1";
inline constexpr std::string_view obstacle2 = "obstacle2";
inline constexpr std::string_view tile = "tile";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view level = "level";
inline constexpr std::string_view lift = "lift";
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view ring = "ring";
inline constexpr std::string_view checkpoint = "checkpoint";
inline constexpr std::string_view MainCamera = "MainCamera";
}  // namespace tag

/// Names of scene objects that scripts look up or compare.
namespace name {
inline constexpr std::string_view Admobman = "Admobman";
inline constexpr std::string_view admobman = "admobman";
inline constexpr std::string_view adman = "adman";
inline constexpr std::string_view Playermain = "Playermain";
inline constexpr std::string_view Enemylookat = "Enemylookat";
inline constexpr std::string_view Swordtrail = "Swordtrail";
inline constexpr std::string_view gameman = "gameman";
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view spawn_place = "spawn_place";
inline constexpr std::string_view NewSprite = "New Sprite";
inline constexpr std::string_view NewSprite1 = "New Sprite (1)";
inline constexpr std::string_view dplane = "dplane";
inline constexpr std::string_view Wintrigger = "Wintrigger";
}  // namespace name

/// Named messages (operations called on every script of a target object).
namespace msg {
inline constexpr std::string_view Showads = "Showads";
inline constexpr std::string_view Showadsnow = "Showadsnow";
inline constexpr std::string_view EnginesoundOff = "EnginesoundOff";
inline constexpr std::string_view EnginesoundOn = "EnginesoundOn";
inline constexpr std::string_view Enemyattack = "Enemyattack";
inline constexpr std::string_view Hitbyenemy = "Hitbyenemy";
inline constexpr std::string_view OnArmour = "OnArmour";
inline constexpr std::string_view OnGift = "OnGift";
inline constexpr std::string_view KillEnemy = "KillEnemy";
inline constexpr std::string_view OnFlyUP = "OnFlyUP";
inline constexpr std::string_view OnShield = "OnShield";
inline constexpr std::string_view OnCollect = "OnCollect";
inline constexpr std::string_view OnLifesaver = "OnLifesaver";
inline constexpr std::string_view Ondie = "Ondie";
inline constexpr std::string_view Enemydie = "Enemydie";
inline constexpr std::string_view Enemyborn = "Enemyborn";
inline constexpr std::string_view CreateObstacle = "CreateObstacle";
inline constexpr std::string_view CreateBuilding = "CreateBuilding";
inline constexpr std::string_view CreateEnemy = "CreateEnemy";
inline constexpr std::string_view DestroyEnemy = "DestroyEnemy";
inline constexpr std::string_view DestroyCollectable = "DestroyCollectable";
inline constexpr std::string_view CreateCollectable = "CreateCollectable";
inline constexpr std::string_view CreateGift = "CreateGift";
inline constexpr std::string_view DestroyGift = "DestroyGift";
inline constexpr std::string_view Goright = "Goright";
inline constexpr std::string_view Goleft = "Goleft";
inline constexpr std::string_view Spawn_sound_play = "Spawn_sound_play";
inline constexpr std::string_view Select_curr_rounder = "Select_curr_rounder";
inline constexpr std::string_view Stop_follow = "Stop_follow";
inline constexpr std::string_view Start_follow = "Start_follow";
inline constexpr std::string_view Ongameover = "Ongameover";
inline constexpr std::string_view OnFinish = "OnFinish";
inline constexpr std::string_view OnTintChange = "OnTintChange";  // tween update callback
}  // namespace msg

/// Delayed calls (a script's own operation run after a delay of game time).
namespace call {
inline constexpr std::string_view PlayIdle = "PlayIdle";
inline constexpr std::string_view PowerDeactive = "PowerDeactive";
inline constexpr std::string_view Shieldoff = "Shieldoff";
inline constexpr std::string_view Gaover = "Gaover";
inline constexpr std::string_view Restartg = "Restartg";
inline constexpr std::string_view Arrowshoot = "Arrowshoot";
inline constexpr std::string_view SelfD = "SelfD";
inline constexpr std::string_view Sdestroy = "Sdestroy";
inline constexpr std::string_view PlayBGM = "PlayBGM";
inline constexpr std::string_view PlayAmbient = "PlayAmbient";
inline constexpr std::string_view Onhidegrid_layer = "Onhidegrid_layer";
inline constexpr std::string_view Gameover_effect = "Gameover_effect";
}  // namespace call

/// Delays of the delayed calls that are fixed numbers, in seconds of game time.
namespace delay {
inline constexpr float PowerDeactive = 1;
inline constexpr float Gaover = 3;
inline constexpr float Restartg = 3;
inline constexpr float SelfD = 1;
inline constexpr float Sdestroy = 3;
inline constexpr float PlayBGM = 2;
inline constexpr float PlayAmbient = 1;
inline constexpr float Onhidegrid_layer = 1;
inline constexpr float Gameover_effect = 2;
}  // namespace delay

/// Scene names.
namespace scene {
inline constexpr std::string_view hub = "hub";  // opens the app and leads to every game
inline constexpr std::string_view varnak1 = "varnak1";
inline constexpr std::string_view bubbles = "bubbles";
inline constexpr std::string_view levelselecter = "levelselecter";
inline constexpr std::string_view tiltlevels = "tiltlevels";  // every level root of the level game
}  // namespace scene

}  // namespace pa
