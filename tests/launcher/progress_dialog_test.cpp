// The progress dialog as built, with and without its icon file, its refusal
// to be closed by the user, every text of every catalogue fitting inside it,
// and its texts readable under a dark palette.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>

#include "catalogue_list.h"
#include "cloud-service.h"
#include "launcher.h"
#include "progress-dialog.h"
#include "test_support.h"
#include "texts/strtab.h"

namespace {

using testsupport::MakeDirs;
using testsupport::ReadFile;
using testsupport::WriteFile;

// ROOT of the test program: its output folder is <build>/.../root/bin.
std::string RootFolder() { return Service::GetRootLarkspanResourceInstallPath().c_str(); }

std::string IconPath() { return RootFolder() + "/images/ico_72_larkspan.png"; }

void ExpectLook(const ProcessingProgressDialog& dialog) {
  EXPECT_EQ(dialog.value(), 0);
  EXPECT_EQ(dialog.minimum(), 0);
  EXPECT_EQ(dialog.maximum(), 100);
  EXPECT_EQ(dialog.windowTitle(), QString("Larkspan Drive"));
  EXPECT_EQ(dialog.labelText(), QString("Larkspan Drive is initializing..."));
  EXPECT_EQ(dialog.minimumWidth(), 400);
  EXPECT_EQ(dialog.maximumWidth(), 400);
  EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight()) << "the height is fixed too";
  // A dialog window with the title and system-menu hints only; no close,
  // minimise or maximise.
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);
  EXPECT_EQ(dialog.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  EXPECT_TRUE(dialog.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(dialog.isWindow());
  // Without a parent window there is nothing to block, and Qt would
  // activate a modal window when showing it, taking the keyboard focus.
  EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
  EXPECT_EQ(dialog.font().family(), QString("Arial"));
  EXPECT_EQ(dialog.styleSheet(), QString(" QProgressDialog { background-color: WhiteSmoke; \n  vertical-align: middle } "));
  EXPECT_EQ(dialog.minimumDuration(), QProgressDialog().minimumDuration());
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ProgressDialogTest, LooksTheSameWithAndWithoutItsIcon) {
  const std::string icon_source = std::string(LARKSPAN_SOURCE_DIR) + "/ui-client/launcher/images/ico_72_larkspan.png";
  ::unlink(IconPath().c_str());  // an interrupted earlier run may have left it
  struct Row {
    const char* name;
    bool icon_installed;
  };
  for (const Row& row : {Row{"icon installed", true}, Row{"icon missing", false}}) {
    SCOPED_TRACE(row.name);
    if (row.icon_installed) WriteFile(IconPath(), ReadFile(icon_source));
    ProcessingProgressDialog dialog;
    ExpectLook(dialog);
    if (row.icon_installed) {
      EXPECT_TRUE(dialog.windowIcon().availableSizes().contains(QSize(72, 72)));
    } else {
      EXPECT_TRUE(dialog.windowIcon().availableSizes().isEmpty());
    }
    ::unlink(IconPath().c_str());
  }
}

TEST(ProgressDialogTest, IgnoresCloseRequestsAndEscape) {
  ProcessingProgressDialog dialog;
  QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
  dialog.show();
  dialog.setValue(40);
  dialog.setLabelText("Unpacking");

  EXPECT_FALSE(dialog.close());
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QCoreApplication::processEvents();

  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.value(), 40);
  EXPECT_EQ(dialog.labelText(), QString("Unpacking"));
  EXPECT_FALSE(dialog.wasCanceled());
  EXPECT_EQ(canceled.count(), 0);

  dialog.hide();  // the owner still can
  EXPECT_FALSE(dialog.isVisible());
}

// --- Texts that fit -----------------------------------------------------------

// Every text the dialog can show while it shows progress: preparing and
// ready; and the failure texts alone, as an earlier version showed them.
const StrTable::StringID kDialogTexts[] = {
    StrTable::desc_lksp_env_preparing,
    StrTable::desc_lksp_env_preparation_done,
    StrTable::wizard_diskfull_sync_folder_warning,
    StrTable::upgrade_failed,
};

// The reports of a failed installation, for every reason and outcome, in the
// language installed now.
QStringList FailureReports() {
  QStringList reports;
  for (const Service::FailureReason reason : {Service::FailureReason::kOutOfSpace, Service::FailureReason::kOther})
    for (const bool client_installed : {true, false}) reports << UpgradeFailureText(reason, client_installed);
  return reports;
}

// The label's text, wrapped at its width, inside the label; the label and
// the bar inside the dialog, one above the other.
void ExpectFits(const ProcessingProgressDialog& dialog, const QString& text) {
  const QLabel* label = dialog.findChild<QLabel*>();
  const QProgressBar* bar = dialog.findChild<QProgressBar*>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(label->text(), text);
  const QRect room = label->contentsRect();
  const QRect needed = QFontMetrics(label->font()).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
  EXPECT_TRUE(room.contains(needed)) << "needs " << needed.width() << "x" << needed.height() << " at "
                                     << needed.x() << "," << needed.y() << ", has " << room.width() << "x"
                                     << room.height();
  EXPECT_TRUE(dialog.rect().contains(label->geometry()));
  EXPECT_TRUE(dialog.rect().contains(bar->geometry()));
  EXPECT_LE(label->geometry().bottom(), bar->geometry().top());
  EXPECT_EQ(dialog.width(), 400);
  // The OK button of a failure report, whole and with its text, below the bar.
  if (const QPushButton* ok = dialog.findChild<QPushButton*>()) {
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(dialog.rect().contains(ok->geometry()));
    EXPECT_LE(bar->geometry().bottom(), ok->geometry().top());
    EXPECT_GE(ok->width(), ok->sizeHint().width()) << ok->text().toStdString();
    EXPECT_GE(ok->height(), ok->sizeHint().height());
  }
}

void ExpectEachFits(ProcessingProgressDialog& dialog, const QString& code, const QStringList& texts) {
  for (const QString& text : texts) {
    SCOPED_TRACE(code.toStdString() + ": " + text.toStdString());
    dialog.setLabelText(text);
    QCoreApplication::processEvents();
    ExpectFits(dialog, text);
  }
}

// Registered twice with CTest: at the platform's font DPI, and with
// QT_FONT_DPI=192, as a desktop that scales fonts only (Xft.dpi: 192) has it.
TEST(ProgressDialogFitTest, EveryTextOfEveryCatalogueFitsInsideTheDialog) {
  const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  if (!qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
    ASSERT_EQ(dpi, qEnvironmentVariableIntValue("QT_FONT_DPI")) << "the font DPI asked for is in force";
  }
  SCOPED_TRACE("font DPI " + std::to_string(dpi));
  ProcessingProgressDialog dialog;
  dialog.show();
  ProcessingProgressDialog report;
  const QStringList catalogues = BuiltCatalogues();
  ASSERT_EQ(catalogues.size(), 20);
  for (const QString& code : catalogues) {
    std::unique_ptr<QTranslator> catalogue = LoadCatalogue(ResourcePath(code));
    ASSERT_NE(catalogue, nullptr) << code.toStdString();
    const InstalledTranslator installed(std::move(catalogue));
    QStringList texts;
    for (const StrTable::StringID id : kDialogTexts) texts << StrTable::LoadStr(id);
    ExpectEachFits(dialog, code, texts);
    report.ShowFailure(QString());  // a new button, with this catalogue's text
    ExpectEachFits(report, code, FailureReports());
  }
  // The height follows the text both ways.
  dialog.setLabelText("OK");
  QCoreApplication::processEvents();
  const int short_height = dialog.height();
  dialog.setLabelText(QString("Larkspan Drive ").repeated(12));
  QCoreApplication::processEvents();
  EXPECT_GT(dialog.height(), short_height);
  dialog.setLabelText("OK");
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.height(), short_height);
}

// A text shown before the dialog is, fits once it is shown.
TEST(ProgressDialogFitTest, ATextSetWhileHiddenFitsWhenShown) {
  ProcessingProgressDialog dialog;
  const QString text = QString("Larkspan Drive ").repeated(12);
  dialog.setLabelText(text);
  dialog.show();
  QCoreApplication::processEvents();
  ExpectFits(dialog, text);
}

// --- Readable on a dark palette -----------------------------------------------

// WCAG 2's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark colour scheme, as a desktop's platform theme hands it to Qt.
QPalette DarkPalette() {
  QPalette dark(QColor(0x31, 0x36, 0x3b));
  dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
  dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
  dark.setColor(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
  dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
  return dark;
}

// The application's palette for the life of the object.
class ScopedApplicationPalette {
 public:
  explicit ScopedApplicationPalette(const QPalette& palette) : old_(QApplication::palette()) {
    QApplication::setPalette(palette);
  }
  ~ScopedApplicationPalette() { QApplication::setPalette(old_); }
  ScopedApplicationPalette(const ScopedApplicationPalette&) = delete;
  ScopedApplicationPalette& operator=(const ScopedApplicationPalette&) = delete;

 private:
  QPalette old_;
};

TEST(ProgressDialogTest, TextsAreReadableUnderADarkPalette) {
  const ScopedApplicationPalette dark(DarkPalette());
  ProcessingProgressDialog dialog;
  dialog.setCancelButton(nullptr);  // as the Launcher has it
  dialog.setValue(40);
  dialog.show();
  QCoreApplication::processEvents();
  const QImage shot = dialog.grab().toImage();
  const QColor background = shot.pixelColor(1, shot.height() - 2);  // the bottom-left margin
  const QLabel* label = dialog.findChild<QLabel*>();
  const QProgressBar* bar = dialog.findChild<QProgressBar*>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(bar, nullptr);

  EXPECT_EQ(background, QColor("WhiteSmoke")) << background.name().toStdString();
  EXPECT_LT(ContrastRatio(DarkPalette().color(QPalette::WindowText), background), 4.5)
      << "the dark palette's own text colour would be unreadable here";
  EXPECT_GE(ContrastRatio(label->palette().color(label->foregroundRole()), background), 4.5);
  // The percentage: beside the bar on the dialog's background, or inside the
  // bar on its base, as the style draws it.
  EXPECT_GE(ContrastRatio(bar->palette().color(QPalette::WindowText), background), 4.5);
  EXPECT_GE(ContrastRatio(bar->palette().color(QPalette::Text), bar->palette().color(QPalette::Base)), 4.5);

  // The look, for whoever reads the test's results.
  MakeDirs(LARKSPAN_TEST_ARTIFACTS);
  EXPECT_TRUE(shot.save(LARKSPAN_TEST_ARTIFACTS "/launcher-dialog-dark-palette.png"));
}

}  // namespace
