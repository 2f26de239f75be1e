#include "data/markup.h"

#include "data/text_scan.h"

#include <array>
#include <utility>

namespace qorvid::data::markup {

namespace {
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool acceptsTagName(std::string_view name, TagNames names)
{
    if (name.empty() || !isLetter(name.front())) return false;
    for (const char c : name) {
        const bool ok = names == TagNames::Letters ? isLetter(c) : (isWordChar(c) || c == '.');
        if (!ok) return false;
    }
    return true;
}
} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::optional<Tag> tagAt(std::string_view text, std::size_t pos, TagNames names)
{
    if (pos >= text.size() || text[pos] != '<') return std::nullopt;
    Tag tag;
    std::size_t i = pos + 1;
    if (i < text.size() && text[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < text.size() && (isWordChar(text[i]) || text[i] == '.')) ++i;
    tag.name = text.substr(nameStart, i - nameStart);
    if (!acceptsTagName(tag.name, names)) return std::nullopt;
    if (!tag.closing) {
        std::size_t j = i;
        while (j < text.size() && isBlank(text[j])) ++j;
        if (j + 1 < text.size() && text[j] == '/' && text[j + 1] == '>') {
            tag.selfClosing = true;
            tag.length = j + 2 - pos;
            return tag;
        }
    }
    if (i >= text.size() || text[i] != '>') return std::nullopt;
    tag.length = i + 1 - pos;
    return tag;
}

std::string lineBreaksToNewlines(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (text[i] != '<' || i + 2 >= text.size() || lower(text[i + 1]) != 'b' || lower(text[i + 2]) != 'r') return 0;
        std::size_t j = i + 3;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j < text.size() && text[j] == '/') ++j;
        if (j >= text.size() || text[j] != '>') return 0;
        out += '\n';
        return j + 1 - i;
    });
}

std::string removeTags(std::string_view text, TagNames names)
{
    return rewrite(text, [names](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        const auto tag = tagAt(text, i, names);
        return tag && !tag->selfClosing ? tag->length : 0;
    });
}

std::string removeSelfClosingTags(std::string_view text, TagNames names)
{
    return rewrite(text, [names](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        const auto tag = tagAt(text, i, names);
        return tag && tag->selfClosing ? tag->length : 0;
    });
}

std::string decodeEntities(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> entities{{
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""},
    }};
    return rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (text[i] != '&') return 0;
        for (const auto& [entity, character] : entities) {
            if (text.substr(i).starts_with(entity)) {
                out += character;
                return entity.size();
            }
        }
        return 0;
    });
}

std::string removeParenthesisedIconMarkers(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        if (!text.substr(i).starts_with("(%i:")) return 0;
        const std::size_t close = text.find(')', i + 4);
        return close == std::string_view::npos ? 0 : close + 1 - i;
    });
}

std::string removeIconMarkers(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        if (!text.substr(i).starts_with("%i:")) return 0;
        const std::size_t close = text.find('%', i + 3);
        return close == std::string_view::npos ? 0 : close + 1 - i;
    });
}

std::string removeAnyIconMarkers(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        if (!text.substr(i).starts_with("%i:")) return 0;
        std::size_t j = i + 3;
        while (j < text.size() && (isWordChar(text[j]) || text[j] == '.')) ++j;
        if (j < text.size() && text[j] == '%') ++j;
        return j - i;
    });
}

std::string removePlaceholders(std::string_view text, bool (*accepts)(char))
{
    return rewrite(text, [accepts](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        if (text[i] != '@') return 0;
        std::size_t j = i + 1;
        while (j < text.size() && accepts(text[j])) ++j;
        return j > i + 1 && j < text.size() && text[j] == '@' ? j + 1 - i : 0;
    });
}

bool isPlaceholderChar(char c)
{
    return isWordChar(c) || c == '{' || c == '}' || c == '.' || c == '*' || c == ':';
}

std::string collapseBlanks(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (!isBlank(text[i])) return 0;
        std::size_t j = i;
        while (j < text.size() && isBlank(text[j])) ++j;
        out += ' ';
        return j - i;
    });
}

std::string collapseNewlines(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (text[i] != '\n') return 0;
        std::size_t j = i;
        while (j < text.size() && text[j] == '\n') ++j;
        out.append(j - i >= 3 ? 2 : j - i, '\n');
        return j - i;
    });
}

std::string trimBlanksAroundNewlines(std::string_view text)
{
    return rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (text[i] != ' ') return 0;
        const bool afterNewline = !out.empty() && out.back() == '\n';
        const bool beforeNewline = i + 1 < text.size() && text[i + 1] == '\n';
        return afterNewline || beforeNewline ? 1 : 0;
    });
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty()) return;
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

} // namespace qorvid::data::markup
