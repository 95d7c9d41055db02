/*
 * Reads and writes the music and sound switches, two level numbers and a win flag straight through
 * the store on each call, with no copy kept in memory. A key that was never written gives the
 * default named in its getter.
 */
#include "game/save/section_settings.h"

#include "engine/store/store.h"
#include "game/save/prefs.h"

namespace carom {

bool SectionSettings::MusicEnable() { return Prefs::store().getBool(MusicKey, true); }
void SectionSettings::setMusicEnable(bool on) { Prefs::store().setBool(MusicKey, on); }
bool SectionSettings::SoundEnable() { return Prefs::store().getBool(SoundKey, true); }
void SectionSettings::setSoundEnable(bool on) { Prefs::store().setBool(SoundKey, on); }
int SectionSettings::LastLevel() { return Prefs::store().getInt(LastLevelKey, 1); }
void SectionSettings::setLastLevel(int level) { Prefs::store().setInt(LastLevelKey, level); }
// The default is itself a stored value: until setCurrentLevel has written the key, a LastLevel of
// 7 makes this return 7, and it follows LastLevel as that changes.
int SectionSettings::CurrentLevel() { return Prefs::store().getInt(CurrentLevelKey, LastLevel()); }
void SectionSettings::setCurrentLevel(int level) { Prefs::store().setInt(CurrentLevelKey, level); }
bool SectionSettings::IsWinAll() { return Prefs::store().getBool(WinAllKey, false); }
void SectionSettings::setIsWinAll(bool won) { Prefs::store().setBool(WinAllKey, won); }

}  // namespace carom
