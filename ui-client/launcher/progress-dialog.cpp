#include "progress-dialog.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QStyle>

#include "cloud-service.h"
#include "texts/strtab.h"

namespace {

const int kWidth = 400;

// Dark texts on the light background that the style sheet sets, whatever the
// desktop's palette (a dark theme gives light texts); the desktop's highlight
// stays, for the bar.
QPalette ReadablePalette(const QPalette& desktop) {
  QPalette readable(QColor("WhiteSmoke"));  // black texts and white bases, derived from a light colour
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      readable.setColor(group, role, desktop.color(group, role));
  return readable;
}

}  // namespace

ProcessingProgressDialog::ProcessingProgressDialog()
    : QProgressDialog(nullptr, Qt::WindowFlags()), m_label(new QLabel()), m_bar(new QProgressBar()) {
  m_label->setWordWrap(true);
  m_label->setAlignment(Qt::Alignment(style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, this)));
  setLabel(m_label);
  setBar(m_bar);

  const QFont font("Arial", -1, -1, false);
  const QString icon_path =
      QString::fromUtf8(Service::GetRootLarkspanResourceInstallPath().c_str()) + "/images/ico_72_larkspan.png";

  setWindowTitle(StrTable::LoadStr(StrTable::app_name));
  setWindowIcon(QIcon(icon_path));
  // A dialog window, with the title and system-menu hints only: no minimise
  // or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
  setValue(0);
  setRange(0, 100);
  setLabelText(StrTable::LoadStr(StrTable::desc_lksp_env_preparing));
  setFont(font);
  setFixedWidth(kWidth);
  // Not modal: it has no parent window to block, and Qt activates a modal
  // window when it is shown, which would take the keyboard focus.
  setWindowModality(Qt::NonModal);
  setStyleSheet(" QProgressDialog { background-color: WhiteSmoke; \n  vertical-align: middle } ");
  // A style sheet keeps the dialog's own palette from reaching its children.
  const QPalette readable = ReadablePalette(palette());
  m_label->setPalette(readable);
  m_bar->setPalette(readable);
  // It comes up at login while the user may be typing elsewhere.
  setAttribute(Qt::WA_ShowWithoutActivating);
  FitHeight();
}

ProcessingProgressDialog::~ProcessingProgressDialog() = default;

void ProcessingProgressDialog::ShowFailure(const QString& text) {
  m_answerable = true;
  setCancelButton(new QPushButton(StrTable::LoadStr(StrTable::btn_ok)));
  setLabelText(text);
  show();
  FitHeight();
}

void ProcessingProgressDialog::reject() {
  if (m_answerable) emit canceled();
}

QSize ProcessingProgressDialog::sizeHint() const {
  const int others = QProgressDialog::sizeHint().height() - m_label->sizeHint().height();
  return QSize(kWidth, others + m_label->heightForWidth(LabelWidth()));
}

void ProcessingProgressDialog::closeEvent(QCloseEvent* event) {
  if (m_answerable) {
    QProgressDialog::closeEvent(event);  // emits canceled()
    return;
  }
  event->ignore();
}

void ProcessingProgressDialog::showEvent(QShowEvent* event) {
  FitHeight();  // the style is polished by now
  QProgressDialog::showEvent(event);
}

bool ProcessingProgressDialog::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) FitHeight();
  return QProgressDialog::event(event);
}

// As the base lays the label out: the dialog's width less the side margins,
// each at most a tenth of the width.
int ProcessingProgressDialog::LabelWidth() const {
  const int left = qMin(kWidth / 10, style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this));
  const int right = qMin(kWidth / 10, style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this));
  return kWidth - left - right;
}

void ProcessingProgressDialog::FitHeight() { setFixedHeight(sizeHint().height()); }
