// The catalogue codes the build compiles into the resources, in list order
// (LARKSPAN_CATALOGUES is the build's list, comma-separated), and a catalogue
// installed for the life of an object.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

inline QStringList BuiltCatalogues() {
  return QString(LARKSPAN_CATALOGUES).split(',', Qt::SkipEmptyParts);
}

// Where the built catalogue `code` is among the resources.
inline QString ResourcePath(const QString& code) { return ":/" + code + ".qm"; }

// The catalogue at `path` (":/<code>.qm" for a built one), null when it does
// not load.
inline std::unique_ptr<QTranslator> LoadCatalogue(const QString& path) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(path)) return nullptr;
  return translator;
}

// A translator installed for the life of the object.
class InstalledTranslator {
 public:
  explicit InstalledTranslator(std::unique_ptr<QTranslator> translator) : translator_(std::move(translator)) {
    QCoreApplication::installTranslator(translator_.get());
  }
  ~InstalledTranslator() { QCoreApplication::removeTranslator(translator_.get()); }
  InstalledTranslator(const InstalledTranslator&) = delete;
  InstalledTranslator& operator=(const InstalledTranslator&) = delete;

 private:
  std::unique_ptr<QTranslator> translator_;
};
