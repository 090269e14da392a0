// The store of recovery copies: what a copy holds, and which folders count as
// copies to offer.

#include <vantora_app/RecoveryCopies.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantora::test {

namespace {

  // Creates missing parent folders first. The ASSERT returns from this helper only, not from the
  // calling test, and compiles only because the function returns void.
  void writeText(const QString& file, const QByteArray& text) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QFile::WriteOnly));
    out.write(text);
  }

  class RecoveryCopiesTest : public ::testing::Test
  {
   protected:
    // The models' temporary directories are not under m_dir, so each is remembered by `keep` and
    // removed here.
    void TearDown() override {
      for (const path& temp : m_temps) {
        model::removeModelTempDir(temp);
      }
    }

    // A model of one space named `name`, kept as a copy of `original`.
    void keep(const std::string& name, const QString& original, const QByteArray& floorPlan = QByteArray()) {
      model::Model model;
      model::Space(model).setName(name);
      const path temp = model::initializeModel(model);
      m_temps.push_back(temp);
      // The floor plan must be in the model's temporary directory before the copy is made, because
      // the copy takes its resources from there.
      if (!floorPlan.isEmpty()) {
        writeText(toQString(temp / "resources" / "floorplan.json"), floorPlan);
      }
      ASSERT_TRUE(m_recovery.keep(model, temp, original));
    }

    QTemporaryDir m_dir;
    // Must be declared after m_dir, whose path its initialiser uses.
    RecoveryCopies m_recovery{m_dir.path() + "/recovery"};
    std::vector<path> m_temps;
  };

}  // namespace

TEST_F(RecoveryCopiesTest, aCopyHoldsTheModelWithItsFilesAndNamesTheUsersFile) {
  EXPECT_TRUE(m_recovery.copies().empty()) << "no folder yet";
  keep("Drawn", "/home/user/plant.vtm", "{\"stories\": []}");
  // A null original stands for a document that was never saved; its copy is named Untitled.vtm.
  keep("New", QString());
  std::vector<RecoveryCopy> copies = m_recovery.copies();
  ASSERT_EQ(2u, copies.size());
  // Descending order puts the named original first and the empty one last, so the indexes below do
  // not depend on the order in which folders are read.
  std::sort(copies.begin(), copies.end(),
            [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.originalFile > b.originalFile; });

  EXPECT_EQ("/home/user/plant.vtm", copies[0].originalFile);
  EXPECT_EQ("plant.vtm", QFileInfo(copies[0].modelFile).fileName());
  EXPECT_EQ(QFileInfo(copies[0].modelFile).absolutePath(), copies[0].folder);
  // Each copy has a folder of its own directly under the store's root, which is why discarding one
  // leaves the other alone.
  EXPECT_TRUE(QFileInfo(m_recovery.folder()).absoluteFilePath() == QFileInfo(copies[0].folder).absolutePath());
  EXPECT_TRUE(QFileInfo::exists(toQString(getCompanionFolder(toPath(copies[0].modelFile)) / "floorplan.json")))
    << "the floor plan and the other resources come along";
  EXPECT_TRUE(copies[0].writtenAt.isValid());

  EXPECT_TRUE(copies[1].originalFile.isEmpty());
  EXPECT_EQ("Untitled.vtm", QFileInfo(copies[1].modelFile).fileName());

  EXPECT_TRUE(RecoveryCopies::discard(copies[0]));
  EXPECT_FALSE(QFileInfo::exists(copies[0].folder));
  ASSERT_EQ(1u, m_recovery.copies().size());
  EXPECT_EQ(copies[1].folder, m_recovery.copies()[0].folder);
}

TEST_F(RecoveryCopiesTest, onlyCompleteCopiesWithTheirModelInsideAreOffered) {
  keep("Kept", "/home/user/plant.vtm");
  const QString root = m_recovery.folder();
  // Cut short before its record was written.
  writeText(root + "/cut-short/plant.vtm", "VT:Version,\n  9.9.9;\n");
  // A record that points out of its folder, or at nothing.
  writeText(root + "/outside/recovery.json", R"({"modelFile": "../cut-short/plant.vtm", "originalFile": ""})");
  // The record is well formed, but the model it names does not exist.
  writeText(root + "/missing/recovery.json", R"({"modelFile": "plant.vtm", "originalFile": ""})");
  writeText(root + "/garbled/recovery.json", "not json");
  // With a model file present, only the unreadable record can rule this folder out.
  writeText(root + "/garbled/plant.vtm", "VT:Version,\n  9.9.9;\n");
  const std::vector<RecoveryCopy> copies = m_recovery.copies();
  // Five folders stand under the root by now, and only the one written by `keep` counts.
  ASSERT_EQ(1u, copies.size());
  EXPECT_EQ("/home/user/plant.vtm", copies[0].originalFile);
}

}  // namespace vantora::test
