// The translation catalogues compiled into the resources, and LoadStr with a
// catalogue installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTranslator>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue_list.h"
#include "kest-locale.h"
#include "start_state.h"
#include "test_support.h"
#include "texts/strtab.h"

namespace {

using StrTable::LoadStr;
using StrTable::NUM_STRING_IDS;

// Collects the placeholders "%1" to "%99" as a set, so order and repetition do not count: "%2 of
// %1" and "%1 of %1 of %2" give the same set.
QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder("%[1-9][0-9]?");
  QSet<QString> found;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

TEST(CatalogueResourcesTest, RegisteredBeforeMainAndAgainHarmlessly) {
  // The flag in g_start_state records, before the tests run, whether the catalogues were already
  // registered. Two more registrations must still leave every built catalogue loadable.
  EXPECT_TRUE(g_start_state.catalogue_registered);
  StrTable::RegisterCatalogues();
  StrTable::RegisterCatalogues();
  for (const QString& code : BuiltCatalogues()) {
    SCOPED_TRACE(code.toStdString());
    EXPECT_NE(LoadCatalogue(ResourcePath(code)), nullptr);
  }
}

class BuiltCatalogueTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The parameter is a catalogue code, and "enu" maps to ":/enu.qm".
  static QString Path() { return ResourcePath(QString::fromStdString(GetParam())); }
};

// Every distinct default text has a translation that keeps its placeholders.
TEST_P(BuiltCatalogueTest, TranslatesEveryDefaultText) {
  const std::unique_ptr<QTranslator> catalogue = LoadCatalogue(Path());
  ASSERT_NE(catalogue, nullptr) << "cannot load " << Path().toStdString();
  EXPECT_FALSE(catalogue->isEmpty());
  for (unsigned int id = 0; id < NUM_STRING_IDS; ++id) {
    const char* source = StrTable::GetDefaultText(static_cast<int>(id));
    SCOPED_TRACE(StrTable::GetKey(static_cast<int>(id)));
    // translate gives an empty string for a text that has no entry in the catalogue, so the next
    // check catches both a missing entry and a blank translation.
    const QString translation = catalogue->translate("global", source);
    EXPECT_FALSE(translation.trimmed().isEmpty());
    // Placeholder sets are compared so that a translation may reorder "%1" and "%2" but neither
    // drop nor add one.
    EXPECT_EQ(Placeholders(translation), Placeholders(QString::fromUtf8(source)));
  }
}

TEST_P(BuiltCatalogueTest, LoadStrGivesTheInstalledTranslation) {
  std::unique_ptr<QTranslator> catalogue = LoadCatalogue(Path());
  ASSERT_NE(catalogue, nullptr) << "cannot load " << Path().toStdString();
  // The raw pointer is taken before ownership moves into InstalledTranslator, so the test can
  // still query the catalogue directly while it is installed.
  QTranslator* lookup = catalogue.get();
  // The translator stays installed until the end of this test and is removed in the destructor, so
  // later tests see no catalogue.
  const InstalledTranslator installed(std::move(catalogue));
  for (int id : {StrTable::desc_lksp_env_preparation_done, StrTable::desc_lksp_env_preparing,
                 StrTable::app_name}) {
    SCOPED_TRACE(StrTable::GetKey(id));
    const QString expected = lookup->translate("global", StrTable::GetDefaultText(id));
    // An empty expected value would mean the catalogue lacks the entry, and the comparison below
    // would then prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(LoadStr(id), expected);
  }
  // The translation goes by the text, so ids sharing a text share it.
  EXPECT_EQ(LoadStr(StrTable::conn_mode_direct), LoadStr(StrTable::msg_connectsucc));
}

// Evaluated when the tests are registered, so the parameters follow the build's list.
std::vector<std::string> BuiltCatalogueCodes() {
  std::vector<std::string> codes;
  for (const QString& code : BuiltCatalogues()) codes.push_back(code.toStdString());
  return codes;
}

// The code becomes the test-name suffix, as in
// Resources/BuiltCatalogueTest.TranslatesEveryDefaultText/enu, so a code must be a valid test-name
// part.
std::string CodeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Resources, BuiltCatalogueTest, ::testing::ValuesIn(BuiltCatalogueCodes()),
                         CodeName);

// The product ships these twenty languages; a catalogue dropped from the
// build list would silently leave its users with English.
TEST(CatalogueSetTest, ExactlyTheShippedLanguagesAreBuilt) {
  // QStringList equality depends on order, so the built list is sorted and the shipped list is
  // written already sorted.
  QStringList built = BuiltCatalogues();
  built.sort();
  const QStringList shipped = {"chs", "cht", "csy", "dan", "enu", "fre", "ger",
                               "hun", "ita", "jpn", "krn", "nld", "nor", "plk",
                               "ptb", "ptg", "rus", "spn", "sve", "trk"};
  EXPECT_EQ(built, shipped);
  for (const QString& code : shipped) {
    SCOPED_TRACE(code.toStdString());
    // A ":/" path asks the compiled resources, so this checks the file is actually embedded and
    // not merely listed.
    EXPECT_TRUE(QFile::exists(ResourcePath(code)));
  }
}

// Every code the locale mapping can answer names a catalogue that exists.
TEST(CatalogueSetTest, EveryLocaleCodeHasACatalogue) {
  // The empty string and "c" are included, so the fallback answers are checked too.
  const char* locales[] = {"en_us", "ja_jp", "de_de", "ko_kr", "fr_fr", "it_it", "es_es",
                           "ru_ru", "da_dk", "no_no", "nb_no", "nn_no", "sv_se", "nl_nl",
                           "pl_pl", "hu_hu", "tr_tr", "cs_cz", "pt_pt", "pt_br", "zh_tw",
                           "zh_cn", "fi_fi", "c",     ""};
  for (const char* locale : locales) {
    const QString code = KestLocale::getInstance().getLanguageByLocale(locale);
    SCOPED_TRACE(std::string(locale) + " -> " + code.toStdString());
    // Whatever code the mapping answers must be both listed for the build and present among the
    // resources.
    EXPECT_TRUE(BuiltCatalogues().contains(code));
    EXPECT_TRUE(QFile::exists(ResourcePath(code)));
  }
}

TEST(EnglishCatalogueTest, TranslatesEveryTextToItself) {
  ASSERT_TRUE(BuiltCatalogues().contains("enu"));
  std::unique_ptr<QTranslator> catalogue = LoadCatalogue(ResourcePath("enu"));
  ASSERT_NE(catalogue, nullptr);
  QTranslator* lookup = catalogue.get();
  const InstalledTranslator installed(std::move(catalogue));
  for (unsigned int id = 0; id < NUM_STRING_IDS; ++id) {
    const char* source = StrTable::GetDefaultText(static_cast<int>(id));
    SCOPED_TRACE(StrTable::GetKey(static_cast<int>(id)));
    // Held by the catalogue, not merely passed through for lack of an entry.
    EXPECT_EQ(lookup->translate("global", source), QString::fromUtf8(source));
    // With the English catalogue installed, LoadStr must give the default text back unchanged for
    // every id.
    EXPECT_EQ(LoadStr(static_cast<int>(id)), QString::fromUtf8(source));
  }
  EXPECT_EQ(LoadStr(StrTable::app_name), QStringLiteral("Larkspan Drive"));
  EXPECT_EQ(LoadStr(StrTable::desc_lksp_env_preparing),
            QStringLiteral("Larkspan Drive is initializing..."));
}

// What start-up meets when the locale's catalogue cannot be had: no
// translator, and LoadStr stays English.
TEST(MissingCatalogueTest, NothingLoadsAndTextsStayEnglish) {
  testsupport::TempDir dir;
  // Two unusable catalogue files: one of zero bytes and one of 4096 'x' bytes.
  testsupport::WriteFile(dir.sub("empty.qm"), "");
  testsupport::WriteFile(dir.sub("garbage.qm"), std::string(4096, 'x'));
  const struct {
    const char* name;
    QString path;
  } rows[] = {
      {"code without a catalogue", ResourcePath("xyz")},
      {"empty code", ResourcePath("")},
      {"empty file", QString::fromStdString(dir.sub("empty.qm"))},
      {"not a catalogue", QString::fromStdString(dir.sub("garbage.qm"))},
      {"missing file", QString::fromStdString(dir.sub("absent.qm"))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QTranslator translator;
    // Each row must fail to load and leave the translator empty, which is the state start-up then
    // runs in.
    EXPECT_FALSE(translator.load(row.path));
    EXPECT_TRUE(translator.isEmpty());
  }
  // No translator is installed at this point, so LoadStr must fall back to the default English
  // text.
  EXPECT_EQ(LoadStr(StrTable::app_name), QStringLiteral("Larkspan Drive"));
  EXPECT_EQ(LoadStr(StrTable::desc_lksp_env_preparing),
            QStringLiteral("Larkspan Drive is initializing..."));
}

// A catalogue of five messages whose translations write line breaks and tabs
// as backslash sequences.
class EscapeCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ESCAPES_QM_PATH is a file path supplied by the build, not a resource code. A failed ASSERT
    // in SetUp ends the test before its body runs.
    auto catalogue = LoadCatalogue(ESCAPES_QM_PATH);
    ASSERT_NE(catalogue, nullptr) << "cannot load " << ESCAPES_QM_PATH;
    installed_ = std::make_unique<InstalledTranslator>(std::move(catalogue));
  }
  // Held until the fixture is destroyed, so the catalogue stays installed for the whole test body.
  std::unique_ptr<InstalledTranslator> installed_;
};

TEST_F(EscapeCatalogueTest, LoadStrExpandsBackslashSequences) {
  const struct {
    int id;
    const char* expected;
  } rows[] = {
      {StrTable::desc_lksp_env_preparation_done, "Line one\nLine two\n"},
      {StrTable::app_name, "Larkspan\tDrive"},
      {StrTable::desc_lksp_env_preparation_done_drive, "%1:\n\tready"},
      // Only lower-case n and t are sequences.
      {StrTable::desc_lksp_env_preparing, "Upper \\N and \\T stay"},
      // Both ids of the shared text get the one translation.
      {StrTable::conn_mode_direct, "On\tline"},
      {StrTable::msg_connectsucc, "On\tline"},
      // Not in the catalogue: the default text.
      {StrTable::msg_enabled, "Enabled"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(StrTable::GetKey(row.id));
    // The expected strings hold real newline and tab characters, so a match shows that LoadStr
    // expanded the backslash sequences of the translation.
    EXPECT_EQ(LoadStr(row.id), QString::fromUtf8(row.expected));
  }
  // The placeholder survives the expansion: "%1:\n\tready" filled with "Drive" gives
  // "Drive:\n\tready".
  EXPECT_EQ(LoadStr(StrTable::desc_lksp_env_preparation_done_drive).arg("Drive"),
            QStringLiteral("Drive:\n\tready"));
}

}  // namespace
