// Searching a set in another language: the game's files of each language (small ones of our own in the
// mirror's shape, tests/data/locales) converted with the English names beside them, then every record
// searched by its name, by its name as a keyboard of its script types it, and by its English name.
#include "data/hangul.h"
#include "data/json_text.h"
#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"
#include "data/normalize_set_data.h"
#include "data/record.h"
#include "data/script_folding.h"
#include "data/set_data.h"
#include "data/text_case.h"
#include "data/utf8_code_points.h"
#include "state/match_scoring.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace d = qorvid::data;
namespace s = qorvid::state;
using d::Json;

namespace {

std::string fixtureText(const std::string& locale)
{
    std::ifstream in(std::string(QORVID_SOURCE_DIR) + "/tests/data/locales/" + locale + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Json gameFile(const std::string& locale)
{
    d::Result<Json> parsed = d::parseMirrorGameFile(fixtureText(locale));
    if (!parsed) throw std::runtime_error(locale + ": " + parsed.error());
    return std::move(parsed).value();
}

// A language's game file converted with the English one beside it, as Update Data stores it.
d::SetDataPtr localeSet(const std::string& locale)
{
    const Json english = gameFile("en_us");
    const d::MirrorConversionInput input{.plannerFile = nullptr, .patch = "16.1", .artBaseUrl = "http://127.0.0.1:9",
                                         .locale = locale, .englishGameFile = &english};
    d::Result<Json> converted = d::convertMirrorGameData(gameFile(locale), input);
    if (!converted) throw std::runtime_error(locale + ": " + converted.error());
    d::Result<Json> normalized = d::normalizeSetData(std::move(converted).value());
    if (!normalized) throw std::runtime_error(locale + ": " + normalized.error());
    return d::makeSetData(std::move(normalized).value());
}

struct KindList {
    const char* kind;
    const d::RecordViews& (d::SetData::*views)() const;
    s::SearchHits s::SearchResults::*hits;
};

constexpr KindList kindLists[] = {
    {"champion", &d::SetData::champions, &s::SearchResults::champions},
    {"item", &d::SetData::items, &s::SearchResults::items},
    {"trait", &d::SetData::traits, &s::SearchResults::traits},
    {"augment", &d::SetData::augments, &s::SearchResults::augments},
};

// The place (0 first) of the record `id` in its list of results for `query`; -1 when it is not listed.
int rankOf(const d::SetData& set, const KindList& kind, const std::string& query, std::string_view id)
{
    const auto all = [](const d::RecordViews& views) { return s::allOf(views); };
    const auto champions = all(set.champions()), items = all(set.items()), augments = all(set.augments()),
               traits = all(set.traits()), comps = all(set.comps()), gameInfo = all(set.gameInfo());
    const s::SearchResults results = s::searchAll(query, champions, items, augments, traits, comps, gameInfo);
    const s::SearchHits& hits = results.*kind.hits;
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (d::recordId(hits[i].record()) == id) return static_cast<int>(i);
    return -1;
}

// What a Korean keyboard types for a name by its initial consonants: "ㅁㅅㅍㅊ" for 미스 포츈.
std::string chosungQuery(std::string_view name)
{
    std::string query;
    for (const char32_t c : d::hangulFormOf(d::toLower(name))) d::appendUtf8(query, d::initialConsonantOf(c));
    return query;
}

// The pinyin of a Chinese name, whole ("jinkesi") and by initials ("jks").
std::pair<std::string, std::string> pinyinQueries(std::string_view name)
{
    std::string whole, initials;
    std::istringstream words(d::pinyinReadingOf(d::toLower(name)));
    for (std::string word; words >> word;) {
        whole += word;
        initials += word.front();
    }
    return {whole, initials};
}

// The queries a player of `locale` types for `name`: the name, its folded form (accents, kana), and the
// reading of its script (chosung, pinyin and pinyin initials).
std::vector<std::string> typedQueries(const std::string& locale, std::string_view name)
{
    std::vector<std::string> queries{std::string(name), d::foldForSearch(d::toLower(name))};
    if (locale == "ko_kr") queries.push_back(chosungQuery(name));
    if (locale.starts_with("zh_")) {
        auto [whole, initials] = pinyinQueries(name);
        queries.push_back(whole);
        queries.push_back(initials);
    }
    return queries;
}

class LocaleSearch : public testing::TestWithParam<const char*> {};

TEST_P(LocaleSearch, FindsEveryRecordByNameFoldedFormAndReadingInTheTopThree)
{
    const std::string locale = GetParam();
    const d::SetDataPtr set = localeSet(locale);
    EXPECT_EQ(d::stringField(set->document(), "locale"), locale);
    std::size_t records = 0;
    for (const KindList& kind : kindLists) {
        for (const d::RecordView& view : ((*set).*kind.views)()) {
            ++records;
            for (const std::string& query : typedQueries(locale, view.name)) {
                const int rank = rankOf(*set, kind, query, d::recordId(*view.record));
                EXPECT_TRUE(rank >= 0 && rank < 3) << locale << ' ' << kind.kind << " \"" << view.name << "\": \"" << query
                                                   << "\" ranks it " << rank;
            }
        }
    }
    EXPECT_EQ(records, 14u) << "every record of the fixture converted";
}

TEST_P(LocaleSearch, EnglishNamesStillRankFirst)
{
    const std::string locale = GetParam();
    const d::SetDataPtr set = localeSet(locale);
    for (const KindList& kind : kindLists) {
        for (const d::RecordView& view : ((*set).*kind.views)()) {
            const std::string english = view.englishName.empty() ? view.name : view.englishName;
            EXPECT_EQ(rankOf(*set, kind, english, d::recordId(*view.record)), 0)
                << locale << ' ' << kind.kind << " \"" << view.name << "\" by \"" << english << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleSearch,
                         testing::Values("ko_kr", "zh_cn", "zh_tw", "ja_jp", "pt_br", "vi_vn"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The examples players give, typed as they would type them, and how each ranks: first, and with the
// score of a match on the name as typed on that keyboard (below an exact match of the name itself).
struct TypedCase {
    const char* locale;
    const char* query;
    const char* id;     // the record ranked first
    int score;
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.locale << " \"" << c.query << '"'; }

class TypedQuery : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedQuery, RanksTheRecordFirst)
{
    const TypedCase& c = GetParam();
    const d::SetDataPtr set = localeSet(c.locale);
    const auto all = [](const d::RecordViews& views) { return s::allOf(views); };
    const auto champions = all(set->champions()), items = all(set->items()), augments = all(set->augments()),
               traits = all(set->traits()), none = std::vector<const d::RecordView*>();
    const s::SearchResults results = s::searchAll(c.query, champions, items, augments, traits, none, none);
    const s::SearchHit* first = nullptr;
    for (const s::SearchHits* hits : {&results.champions, &results.items, &results.augments, &results.traits})
        if (!hits->empty() && (!first || hits->front().score > first->score)) first = &hits->front();
    ASSERT_NE(first, nullptr) << c.locale << " \"" << c.query << "\" finds nothing";
    EXPECT_EQ(d::recordId(first->record()), c.id) << c.locale << " \"" << c.query << '"';
    EXPECT_EQ(first->score, c.score) << c.locale << " \"" << c.query << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedQuery,
    testing::Values(TypedCase{"zh_cn", "jinkesi", "tft16_jinx", s::matchScore::readingExact},
                    TypedCase{"zh_cn", "jks", "tft16_jinx", s::matchScore::initials},
                    TypedCase{"zh_cn", "jink", "tft16_jinx", s::matchScore::readingPrefix},
                    TypedCase{"zh_tw", "jyks", "tft16_jinx", s::matchScore::initials},         // 吉茵珂絲: ji yin ke si
                    TypedCase{"zh_tw", "wujinzhiren", "tft_item_infinityedge", s::matchScore::readingExact},
                    TypedCase{"zh_cn", "金克丝", "tft16_jinx", s::matchScore::exact},
                    TypedCase{"zh_cn", "jinx", "tft16_jinx", s::matchScore::exact},              // the English name
                    TypedCase{"ko_kr", "ㅇㄹ", "tft16_ahri", s::matchScore::readingExact},
                    TypedCase{"ko_kr", "알", "tft16_ahri", s::matchScore::readingPrefix},       // 아리 being typed
                    TypedCase{"ko_kr", "ㅁㅅ", "tft16_missfortune", s::matchScore::readingPrefix},
                    TypedCase{"ko_kr", "j4", "tft16_jarvaniv", s::matchScore::shortName},       // players' short names
                    TypedCase{"ja_jp", "あり", "tft16_ahri", s::matchScore::readingExact},        // hiragana for katakana
                    TypedCase{"ja_jp", "アリ", "tft16_ahri", s::matchScore::readingExact},        // ー left out
                    TypedCase{"ja_jp", "みすふぉーちゅん", "tft16_missfortune", s::matchScore::readingExact},
                    TypedCase{"pt_br", "acao", "TFT16_Augment_QuickAction", s::matchScore::readingPrefix},
                    TypedCase{"pt_br", "ionia", "TFT16_Ionia", s::matchScore::exact},          // Iônia's English name
                    TypedCase{"pt_br", "rapida", "TFT16_Augment_QuickAction", s::matchScore::wordPrefix},
                    TypedCase{"pt_br", "gume", "tft_item_infinityedge", s::matchScore::prefix},
                    TypedCase{"vi_vn", "don danh", "TFT16_Augment_QuickAction", s::matchScore::readingPrefix},
                    TypedCase{"vi_vn", "xa thu", "TFT16_Gunslinger", s::matchScore::readingExact}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.locale) + "_" + std::to_string(info.index); });

TEST(LocaleConversion, KeepsTheEnglishNameWhereItDiffers)
{
    const d::SetDataPtr set = localeSet("ko_kr");
    const Json& ahri = *set->champions().front().record;
    EXPECT_EQ(d::stringField(ahri, "name"), "아리");
    EXPECT_EQ(d::stringField(ahri, "englishName"), "Ahri");
    // A radiant item is told by its English name, whatever its own.
    bool radiant = false;
    for (const d::RecordView& item : set->items()) radiant = radiant || item.radiant;
    EXPECT_TRUE(radiant);
    // Where the names are the same, only one is kept.
    const d::SetDataPtr portuguese = localeSet("pt_br");
    EXPECT_FALSE(portuguese->champions().front().record->contains("englishName"));
}

} // namespace
