// Locale name to catalogue code.
#include "kest-locale.h"

#include <QLocale>

#include <utility>

#include "log.h"

// Built on the first call; C++ runs this initialisation once even if several threads make that
// call at the same time.
KestLocale& KestLocale::getInstance() {
  static KestLocale instance;
  return instance;
}

// Several names share a code, e.g. "nb" and "nn" give "nor"; Portuguese and Chinese need no
// entries because they are routed before the lookup.
KestLocale::KestLocale()
    : m_map{
          {"en", "enu"}, {"ja", "jpn"}, {"de", "ger"}, {"ko", "krn"}, {"fr", "fre"},
          {"it", "ita"}, {"es", "spn"}, {"ru", "rus"}, {"da", "dan"}, {"no", "nor"},
          {"nb", "nor"}, {"nn", "nor"}, {"sv", "sve"}, {"nl", "nld"}, {"pl", "plk"},
          {"hu", "hun"}, {"tr", "trk"}, {"cs", "csy"},
      },
      m_language_for_fail("enu") {}

QString KestLocale::getDefaultLanguage() const {
  const QString locale = QLocale::system().name();
  // Needed because lookups are case-sensitive: "de_DE" becomes "de_de", language part "de", code
  // "ger".
  const QString language = getLanguageByLocale(locale.toLower());
  Logger::LogMsg(Logger::L_INFO, "launcher_debug",
                 "[INFO] kest-locale(%d): system locale '%s' gives the language '%s'\n", __LINE__,
                 locale.toUtf8().constData(), language.toUtf8().constData());
  return language;
}

QString KestLocale::getLanguageByLocale(const QString& locale) const {
  // section() gives the whole string when there is no underscore.
  const QString language = locale.section(QLatin1Char('_'), 0, 0);
  // Checked before the map, so entries set for "pt" or "zh" are never used.
  if (language == QLatin1String("pt")) return getPortugueseLanguage(locale);
  if (language == QLatin1String("zh")) return getChineseLanguage(locale);
  const auto entry = m_map.find(language);
  // E.g. "xx_yy" has part "xx", which is absent, so "enu" is returned.
  return entry != m_map.end() ? entry->second : m_language_for_fail;
}

QString KestLocale::getPortugueseLanguage(const QString& locale) const {
  if (locale == QLatin1String("pt") || locale == QLatin1String("pt_pt")) return QStringLiteral("ptg");
  return QStringLiteral("ptb");
}

// "zh_cn" and a bare "zh" both give "chs".
QString KestLocale::getChineseLanguage(const QString& locale) const {
  if (locale == QLatin1String("zh_tw") || locale == QLatin1String("zh_hk") ||
      locale == QLatin1String("zh_mo"))
    return QStringLiteral("cht");
  return QStringLiteral("chs");
}

void KestLocale::setLanguageMap(QString key, QString value) {
  // operator[] inserts the key when it is missing, so a duplicate key overwrites the old value.
  m_map[std::move(key)] = std::move(value);
}
