#include "data/game_locales.h"

#include <array>
#include <string>

namespace qorvid::data {

namespace {

constexpr std::array locales{
    GameLocale{"en_us", "English"},
    GameLocale{"ar_ae", "العربية"},
    GameLocale{"cs_cz", "Čeština"},
    GameLocale{"de_de", "Deutsch"},
    GameLocale{"el_gr", "Ελληνικά"},
    GameLocale{"en_au", "English (Australia)"},
    GameLocale{"en_gb", "English (United Kingdom)"},
    GameLocale{"en_ph", "English (Philippines)"},
    GameLocale{"en_sg", "English (Singapore)"},
    GameLocale{"es_ar", "Español (Argentina)"},
    GameLocale{"es_es", "Español (España)"},
    GameLocale{"es_mx", "Español (México)"},
    GameLocale{"fr_fr", "Français"},
    GameLocale{"hu_hu", "Magyar"},
    GameLocale{"id_id", "Bahasa Indonesia"},
    GameLocale{"it_it", "Italiano"},
    GameLocale{"ja_jp", "日本語"},
    GameLocale{"ko_kr", "한국어"},
    GameLocale{"pl_pl", "Polski"},
    GameLocale{"pt_br", "Português (Brasil)"},
    GameLocale{"ro_ro", "Română"},
    GameLocale{"ru_ru", "Русский"},
    GameLocale{"th_th", "ไทย"},
    GameLocale{"tr_tr", "Türkçe"},
    GameLocale{"vi_vn", "Tiếng Việt"},
    GameLocale{"zh_cn", "简体中文"},
    GameLocale{"zh_my", "中文 (马来西亚)"},
    GameLocale{"zh_tw", "繁體中文"},
};

// "ko-KR.UTF-8@euro" -> "ko_kr".
std::string normalizedCode(std::string_view code)
{
    std::string out;
    for (const char c : code) {
        if (c == '.' || c == '@') break;
        out += c == '-' ? '_' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out == "vn_vn" ? "vi_vn" : out;
}

} // namespace

std::span<const GameLocale> gameLocales() { return locales; }

const GameLocale* gameLocaleOf(std::string_view code)
{
    const std::string wanted = normalizedCode(code);
    for (const GameLocale& locale : locales)
        if (locale.code == wanted) return &locale;
    return nullptr;
}

std::string_view defaultGameLocale(std::string_view systemLocale)
{
    if (const GameLocale* exact = gameLocaleOf(systemLocale)) return exact->code;
    const std::string code = normalizedCode(systemLocale);
    const std::string language = code.substr(0, code.find('_'));
    if (language.size() == 2)
        for (const GameLocale& locale : locales)
            if (locale.code.starts_with(language + "_")) return locale.code;
    return englishLocale;
}

} // namespace qorvid::data
