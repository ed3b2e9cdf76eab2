// The start-up sound check with its fall-back to the records folder, and the F1 help key.
#include "shell/sound_check.h"

#include "platform/sound.h"
#include "platform/sound_files.h"
#include "shell/settings.h"
#include "shell/settings_search.h"
#include "shell/unit_table.h"
#include "shell_test.h"
#include "support/planted.h"

namespace sora::test {
namespace {

namespace fs = std::filesystem;
using shell::shellState;

class SoundCheckTest : public ShellTest {
protected:
  SoundCheckTest() { shell::UNITTABLE0(); }

  // Settings in c:\QX naming the records folder d:\qx.
  fs::path readSettingsWithRecordsOnD() {
    const fs::path d = w.mapDrive('d');
    putSettings("c:\\QX\\menu.ini", {"[基本設定]", "01記録=d:\\QX", "03年=1", "04組=1", "[動作設定]"});
    shell::INIREAD0();
    return d;
  }
  // The program starting afresh with the records folder's sounds and none of its own: d: mapped.
  fs::path freshStartWithRecordsSoundsOnly() {
    resetProgramState();
    shell::UNITTABLE0();
    const fs::path d = readSettingsWithRecordsOnD();
    fs::remove_all(w.driveC() / "QX" / "box");
    fs::remove_all(d / "qx");
    platform::installSounds(d / "qx" / "box");
    return d;
  }
  std::vector<std::string> copiedSounds() {
    std::vector<std::string> copied;
    for (const char* name : {"bu.wav", "pi.wav", "pinpon.wav"})
      if (fs::exists(w.driveC() / "QX" / "box" / name)) copied.push_back(name);
    return copied;
  }
  std::string& programFolder = shared::vars().PROGRAM_FOLDER;
};

TEST_F(SoundCheckTest, ClickUnderTheProgramFolderChangesNothing) {
  const fs::path d = readSettingsWithRecordsOnD();
  platform::installSounds(w.driveC() / "QX" / "box");
  shell::SOUNDCHECK0();
  EXPECT_EQ(programFolder, "c:\\QX");
  EXPECT_EQ(w.screen().rowText(11), "wav=c:\\QX");
  ASSERT_EQ(w.host.sounds.size(), 1u);
  EXPECT_EQ(w.host.sounds[0].fromMs, 0);
  EXPECT_EQ(w.host.sounds[0].toMs, 10);
  EXPECT_FALSE(fs::exists(d / "QX" / "box"));
}

TEST_F(SoundCheckTest, WithoutTheClickTheRecordsFolderTakesOverAndIsCopied) {
  const fs::path d = readSettingsWithRecordsOnD();
  platform::installSounds(d / "qx" / "box");
  fs::create_directories(w.driveC() / "QX" / "box");
  std::ofstream(w.driveC() / "QX" / "box" / "bu.wav") << "an older copy";

  shell::SOUNDCHECK0();

  EXPECT_EQ(programFolder, "d:\\qx");
  EXPECT_EQ(w.screen().rowText(11), "wav=d:\\qx");
  EXPECT_EQ(w.host.sounds.size(), 1u) << "the click sounds from the records folder";
  for (const char* name : {"bu.wav", "pi.wav", "pinpon.wav"})
    EXPECT_EQ(fileBytes(w.driveC() / "QX" / "box" / name), fileBytes(d / "qx" / "box" / name)) << name;

  // The settings are still written where they were read, not into the records folder.
  shell::INIWRITE0();
  EXPECT_TRUE(fs::exists(w.driveC() / "QX" / "menu.ini"));
  EXPECT_FALSE(fs::exists(d / "qx" / "menu.ini"));
  EXPECT_EQ(w.screen().rowText(11), "c:\\QX\\menu.ini>書");
}

TEST_F(SoundCheckTest, TheLocalBoxIsMadeForTheCopies) {
  const fs::path d = readSettingsWithRecordsOnD();
  platform::installSounds(d / "qx" / "box");
  fs::remove_all(w.driveC() / "QX" / "box");
  shell::SOUNDCHECK0();
  EXPECT_TRUE(fs::is_regular_file(w.driveC() / "QX" / "box" / "pinpon.wav"));
}

TEST_F(SoundCheckTest, TheFirstFailingCopyEndsTheCopying) {
  struct Case {
    const char* missing;
    std::vector<std::string> copied;
  } cases[] = {
      {"bu.wav", {}},
      {"pi.wav", {"bu.wav"}},
      {"pinpon.wav", {"bu.wav", "pi.wav"}},
  };
  for (const Case& c : cases) {
    const fs::path d = freshStartWithRecordsSoundsOnly();
    fs::remove(d / "qx" / "box" / c.missing);
    shell::SOUNDCHECK0();
    EXPECT_EQ(copiedSounds(), c.copied) << c.missing;
    EXPECT_EQ(programFolder, "d:\\qx");
  }
}

// Something else than a folder where the sounds are copied to (c:\QX\box a file, a pipe, a link that
// leads nowhere) is left as it is and ends nothing: the screen says which folder and what stands
// there until a key, nothing is copied, and the start goes on with the records folder's sounds.
TEST_F(SoundCheckTest, WhatIsNoFolderWhereTheSoundsGoIsNamedAndNothingIsCopied) {
  struct Case {
    Planted planted;
    std::string said;
  };
  const Case cases[] = {
      {Planted::PlainFile, "ファイルです。"},
      {Planted::Pipe, "パイプか装置です。"},
      {Planted::Dangling, "行き先のない リンクです。"},
  };
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const fs::path d = freshStartWithRecordsSoundsOnly();
    const fs::path box = w.driveC() / "QX" / "box";
    plant(c.planted, box, d / "elsewhere");
    const fs::file_type before = fs::symlink_status(box).type();
    w.host.sounds.clear();
    std::vector<std::string> shown;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (!shown.empty()) return;
      shown = {w.screen().rowText(11), w.screen().rowText(12), w.screen().rowText(13)};
      host.type("x");
    });
    EXPECT_NO_THROW(shell::SOUNDCHECK0());
    w.host.setResponder({});
    EXPECT_EQ(shown, (std::vector<std::string>{"c:\\QX\\box は", c.said, "音を コピーしていません"}));
    EXPECT_EQ(fs::symlink_status(box).type(), before);
    EXPECT_FALSE(fs::exists(d / "elsewhere" / "none"));
    EXPECT_EQ(programFolder, "d:\\qx");
    EXPECT_EQ(w.host.sounds.size(), 1u) << "the click of the records folder";
  }
}

// What may stand at a sound's name instead of a sound file, in the records folder's box that it is
// copied from or in c:\QX\box that it is copied to: a link (to a file or nowhere), a folder, a pipe, a
// file far longer than any cue. The start neither copies nor sounds through it, nor waits at it, nor
// reads it, nor writes through a link into what it leads to, nor replaces it: the copies stop there,
// and the screen says which file, what stands there and that it was not copied (there), until a key;
// the start goes on.
TEST_F(SoundCheckTest, WhatIsNoSoundFileWhereASoundIsCopiedFromOrToIsLeftAsItIsAndIsNamed) {
  struct Case {
    bool atCopy;  // at c:\QX\box\pi.wav; else at the records folder's
    Planted planted;
    std::string said;
  };
  const Case cases[] = {
      {false, Planted::LinkToFile, "リンクです。"},
      {false, Planted::Dangling, "リンクです。"},
      {false, Planted::Folder, "フォルダです。"},
      {false, Planted::Pipe, "パイプか装置です。"},
      {false, Planted::Huge, "長すぎます(" + std::to_string(platform::kMostSoundBytes) + "バイトまで)。"},
      {true, Planted::LinkToFile, "リンクです。"},
      {true, Planted::Dangling, "リンクです。"},
      {true, Planted::Folder, "フォルダです。"},
      {true, Planted::Pipe, "パイプか装置です。"},
  };
  const EndsWithin bounded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said + (c.atCopy ? " at the copy" : " at the records folder's"));
    const fs::path d = freshStartWithRecordsSoundsOnly();
    const fs::path elsewhere = d / "elsewhere";
    fs::remove_all(elsewhere);
    platform::installSounds(elsewhere);
    // A sound that a link from the records folder leads to; a file of the pupil's where a copy goes.
    if (c.atCopy) std::ofstream(elsewhere / "file") << "a pupil's work";
    else fs::copy_file(elsewhere / "pi.wav", elsewhere / "file");
    const std::string file = fileBytes(elsewhere / "file");
    const fs::path at = (c.atCopy ? w.driveC() / "QX" : d / "qx") / "box" / "pi.wav";
    plant(c.planted, at, elsewhere, platform::kMostSoundBytes + 1);
    const fs::file_type before = fs::symlink_status(at).type();
    w.host.sounds.clear();
    std::vector<std::string> shown;
    w.host.setResponder([&](platform::fake::FakeHost& host) {
      if (!shown.empty()) return;
      shown = {w.screen().rowText(11), w.screen().rowText(12), w.screen().rowText(13)};
      w.keepScreen(c.atCopy ? "sound-not-copied-there" : "sound-not-copied");
      host.type("x");
    });
    EXPECT_NO_THROW(shell::SOUNDCHECK0());
    w.host.setResponder({});
    EXPECT_EQ(shown, (std::vector<std::string>{c.atCopy ? "c:\\QX\\box\\pi.wav は" : "d:\\qx\\box\\pi.wav は", c.said,
                                               c.atCopy ? "ここに コピーしていません" : "これを コピーしていません"}));
    EXPECT_TRUE(fs::is_regular_file(w.driveC() / "QX" / "box" / "bu.wav"));
    if (!c.atCopy) EXPECT_FALSE(fs::exists(w.driveC() / "QX" / "box" / "pi.wav")) << "nothing copied from it";
    EXPECT_FALSE(fs::exists(w.driveC() / "QX" / "box" / "pinpon.wav")) << "the copies stop there";
    EXPECT_EQ(w.host.sounds.size(), c.atCopy ? 1u : 0u) << "the click, never from what stands there";
    EXPECT_EQ(fs::symlink_status(at).type(), before);
    EXPECT_EQ(fileBytes(elsewhere / "file"), file) << "nothing is written through the link";
    EXPECT_FALSE(fs::exists(elsewhere / "none"));
    EXPECT_EQ(programFolder, "d:\\qx");
  }
}

TEST_F(SoundCheckTest, NoClickAnywhereStillGoesOnQuietly) {
  readSettingsWithRecordsOnD();
  EXPECT_NO_THROW(shell::SOUNDCHECK0());
  EXPECT_EQ(programFolder, "d:\\qx");
  EXPECT_TRUE(w.host.sounds.empty());
}

TEST_F(SoundCheckTest, HelpOpensAtTheTopicOrAtTheContents) {
  const fs::path d = readSettingsWithRecordsOnD();
  shell::HELPKEY0();
  shared::vars().HELP_TOPIC = " たしざん (1)";
  shell::HELPKEY0();
  ASSERT_EQ(w.host.helps.size(), 2u);
  const std::string expected = (d / "qx" / "help" / "QX.html").string();
  EXPECT_EQ(w.host.helps[0].path, expected);
  EXPECT_EQ(w.host.helps[0].keyword, "");
  EXPECT_EQ(w.host.helps[1].keyword, " たしざん (1)") << "passed on unchanged";
}

TEST_F(SoundCheckTest, HelpBeforeTheSettingsOpensTheBuiltInPage) {
  shell::HELPKEY0();
  ASSERT_EQ(w.host.helps.size(), 1u);
  EXPECT_EQ(w.host.helps[0].path, "");
}

}  // namespace
}  // namespace sora::test
