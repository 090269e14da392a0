/*
 * Checks that the translation catalogues bundled as Qt resources can be loaded and that the French
 * one really translates. One parametrised suite loads each shipped language in two ways, by full
 * path and by locale. The other installs the French catalogue, looks up one text, removes the
 * catalogue and looks it up again. Both register the resources first, because the ":/translations"
 * paths resolve only after that.
 */
#include <vantora_lib/ApplicationResources.hpp>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The languages of the Language menu besides English.
const char* const shippedCodes[] = {"fr", "es", "fa", "it", "zh_CN", "el", "pl", "ca", "hi", "vi", "ja", "de", "he"};

}  // namespace

class ShippedCatalogue : public testing::TestWithParam<const char*>
{};

TEST_P(ShippedCatalogue, loadsFromTheTranslationsFolderOfTheBundle) {
  registerApplicationResources();
  QTranslator translator;
  // The code goes into the name unchanged: "zh_CN" asks for ":/translations/VantoraApp_zh_CN.qm".
  EXPECT_TRUE(translator.load(QString(":/translations/VantoraApp_%1.qm").arg(GetParam())));
  // The start-up asks by locale, folder and separator.
  QTranslator byLocale;
  // Here Qt derives candidate names from the locale and shortens them until a file matches, so a
  // code can pass the check above and still fail this one.
  EXPECT_TRUE(byLocale.load(QLocale(GetParam()), "VantoraApp", "_", ":/translations"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue, testing::ValuesIn(shippedCodes));

struct FrenchText
{
  const char* context;
  const char* source;
  const char* french;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrenchText. Without it a failure would print the struct as raw bytes.
void PrintTo(const FrenchText& text, std::ostream* out) {
  *out << text.context << " " << text.source;
}

class FrenchCatalogue : public testing::TestWithParam<FrenchText>
{};

TEST_P(FrenchCatalogue, translatesTheShellOnceInstalledAndNoLongerWhenRemoved) {
  registerApplicationResources();
  QTranslator translator;
  ASSERT_TRUE(translator.load(QLocale("fr"), "VantoraApp", "_", ":/translations"));
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  EXPECT_EQ(QCoreApplication::translate(GetParam().context, GetParam().source), QString::fromUtf8(GetParam().french));
  // With no translator holding the text, translate returns its source, which the next check relies
  // on. Removal also keeps French out of later tests.
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(QCoreApplication::translate(GetParam().context, GetParam().source), QString(GetParam().source));
}

// Test names allow only letters, digits and underscores, which the source texts break, so the
// cases are named by index: "text0" is "&File".
INSTANTIATE_TEST_SUITE_P(
  Shell, FrenchCatalogue,
  testing::Values(FrenchText{"vantora::MainMenu", "&File", "&Fichier"},
                  FrenchText{"vantora::MainMenu", "&Components && Measures", "&Composants et mesures"},
                  FrenchText{"vantora::MainMenu", "French", "Français"},
                  FrenchText{"vantora::StartupMenu", "Check For &Update", "Rechercher une &mise à jour"},
                  FrenchText{"vantora::StartupView", "Create New From Template", "Créer à partir d'un modèle"},
                  FrenchText{"vantora::VantoraApp", "Save Changes?", "Enregistrer les modifications ?"},
                  FrenchText{"InspectorGadget", "Autosized", "Dimensionné automatiquement"}),
  [](const testing::TestParamInfo<FrenchText>& info) { return "text" + std::to_string(info.index); });
