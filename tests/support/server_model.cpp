// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/server_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <variant>

#include "core/yaml11.h"
#include "core/yaml_tree.h"

namespace testsupport {
namespace {

using core::yaml::NodeId;
using core::yaml::NodeKind;
using core::yaml::Style;
using core::yaml::Tree;

struct Rejected : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value as the server's reader builds it: the Java class by the name the dump gives it.
struct Value {
    std::string type; // "string", "int", "long", "bigint", "double", "bool", "date", "null",
                      // "list", "map-in-list", or a class name
    std::string text;
    std::vector<Value> items;                         // list
    std::vector<std::pair<std::string, Value>> pairs; // map-in-list, keys as String.valueOf
};

// Decimal digits times a factor plus a term, for integers past 64 bits.
std::string multiplyAdd(const std::string &decimal, unsigned factor, unsigned term) {
    std::string out;
    unsigned long long carry = term;
    for (auto digit = decimal.rbegin(); digit != decimal.rend(); ++digit) {
        carry += static_cast<unsigned long long>(*digit - '0') * factor;
        out += static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    for (; carry > 0; carry /= 10)
        out += static_cast<char>('0' + carry % 10);
    while (out.size() > 1 && out.back() == '0')
        out.pop_back();
    std::reverse(out.begin(), out.end());
    return out.empty() ? "0" : out;
}

std::string addDecimal(const std::string &a, const std::string &b) {
    std::string out;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        carry += x + y;
        out += static_cast<char>('0' + carry % 10);
        carry /= 10;
    }
    while (out.size() > 1 && out.back() == '0')
        out.pop_back();
    std::reverse(out.begin(), out.end());
    return out;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

std::string digitsIn(std::string_view digits, unsigned radix) {
    std::string decimal = "0";
    for (const char c : digits) {
        const int value = digitValue(c);
        if (value >= static_cast<int>(radix))
            throw Rejected("For input string: \"" + std::string(digits) + "\"");
        decimal = multiplyAdd(decimal, radix, static_cast<unsigned>(value));
    }
    return decimal;
}

// Integer, Long or BigInteger, as the reader chooses by size.
Value integer(std::string text) {
    std::erase(text, '_');
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    std::string decimal;
    if (text == "0")
        decimal = "0";
    else if (text.starts_with("0b"))
        decimal = digitsIn(std::string_view(text).substr(2), 2);
    else if (text.starts_with("0x"))
        decimal = digitsIn(std::string_view(text).substr(2), 16);
    else if (text.starts_with("0"))
        decimal = digitsIn(std::string_view(text).substr(1), 8);
    else if (text.find(':') != std::string::npos) {
        decimal = "0";
        std::size_t begin = 0;
        while (begin <= text.size()) {
            const std::size_t colon = std::min(text.find(':', begin), text.size());
            const std::string part =
                digitsIn(std::string_view(text).substr(begin, colon - begin), 10);
            decimal = addDecimal(multiplyAdd(decimal, 60, 0), part);
            begin = colon + 1;
        }
    } else {
        decimal = digitsIn(text, 10);
    }
    const std::string signedText = (negative && decimal != "0" ? "-" : "") + decimal;
    const auto fits = [&](std::string_view bound) {
        if (decimal.size() != bound.size())
            return decimal.size() < bound.size();
        return decimal <= bound;
    };
    if (fits(negative ? "2147483648" : "2147483647"))
        return {"int", signedText, {}, {}};
    if (fits(negative ? "9223372036854775808" : "9223372036854775807"))
        return {"long", signedText, {}, {}};
    return {"bigint", signedText, {}, {}};
}

Value floating(std::string text) {
    std::erase(text, '_');
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    double value = 0;
    if (lower == ".inf" || lower == "+.inf")
        value = INFINITY;
    else if (lower == "-.inf")
        value = -INFINITY;
    else if (lower == ".nan")
        value = NAN;
    else if (lower.find(':') != std::string::npos) {
        const bool negative = lower[0] == '-';
        if (lower[0] == '-' || lower[0] == '+')
            lower.erase(0, 1);
        std::size_t begin = 0;
        while (begin <= lower.size()) {
            const std::size_t colon = std::min(lower.find(':', begin), lower.size());
            value = value * 60 + std::stod(lower.substr(begin, colon - begin));
            begin = colon + 1;
        }
        value = negative ? -value : value;
    } else {
        value = std::stod(lower);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return {"double", buffer, {}, {}};
}

bool isTrue(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower == "yes" || lower == "true" || lower == "on" || lower == "y";
}

class Model {
  public:
    Model(std::string_view text, const Tree &tree) : text_(text), tree_(tree) {}

    // What String.valueOf makes of a constructed key.
    static std::string keyText(const Value &key) {
        if (key.type == "null")
            return "null";
        if (key.type == "double") {
            const double value = std::stod(key.text);
            if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e7)
                return std::to_string(static_cast<long long>(value)) + ".0";
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17g", value);
            return buffer;
        }
        return key.text;
    }

    // The tag a scalar resolves to, in the reader's terms.
    std::string resolvedTag(NodeId id) const {
        const std::string_view tag = tree_.tag(text_, id);
        if (tag.starts_with("!!"))
            return std::string(tag.substr(2));
        if (tag.starts_with("!<tag:yaml.org,2002:") && tag.ends_with(">"))
            return std::string(tag.substr(20, tag.size() - 21));
        if (!tag.empty() && tag != "!")
            throw Rejected("could not determine a constructor for the tag " + std::string(tag));
        const core::yaml::Node &node = tree_.node(id);
        if (node.kind == NodeKind::Sequence)
            return "seq";
        if (node.kind == NodeKind::Mapping)
            return "map";
        // A lone "!" leaves the scalar to be resolved as if it had no tag.
        if (node.style != Style::Plain)
            return "str";
        switch (core::resolvePlainScalar(tree_.scalar(text_, id))) {
        case core::PlainScalarKind::Null:
            return "null";
        case core::PlainScalarKind::Bool:
            return "bool";
        case core::PlainScalarKind::Int:
            return "int";
        case core::PlainScalarKind::Float:
            return "float";
        case core::PlainScalarKind::Timestamp:
            return "timestamp";
        case core::PlainScalarKind::Merge:
            return "merge";
        default:
            return "str";
        }
    }

    Value construct(NodeId id) {
        id = tree_.target(id);
        if (!building_.insert(id).second)
            return {"recursive", "", {}, {}};
        Value value = constructOnce(id);
        building_.erase(id);
        return value;
    }

    // The pairs of a mapping as the reader keeps them: an earlier duplicate key gone, merge
    // keys ("<<") replaced by the pairs they name where the mapping has no such key.
    std::vector<std::pair<NodeId, NodeId>> flatten(NodeId mapping) {
        const std::vector<NodeId> children = tree_.children(mapping);
        std::vector<std::pair<NodeId, NodeId>> pairs;
        for (std::size_t i = 0; i + 1 < children.size(); i += 2)
            pairs.emplace_back(children[i], children[i + 1]);
        // Duplicates: the last one stays, where it stands.
        std::map<std::pair<std::string, std::string>, std::size_t> seen;
        std::set<std::size_t> removed;
        bool merged = false;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (resolvedTag(tree_.target(pairs[i].first)) == "merge") {
                merged = true;
                continue;
            }
            const Value key = construct(pairs[i].first);
            const auto [at, inserted] = seen.try_emplace({key.type, key.text}, i);
            if (!inserted) {
                removed.insert(at->second);
                at->second = i;
            }
        }
        std::vector<std::pair<NodeId, NodeId>> kept;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (!removed.contains(i))
                kept.push_back(pairs[i]);
        if (!merged)
            return kept;
        std::vector<std::pair<NodeId, NodeId>> out;
        std::map<std::pair<std::string, std::string>, std::size_t> index;
        merge(kept, true, index, out);
        return out;
    }

    void merge(const std::vector<std::pair<NodeId, NodeId>> &pairs, bool preferred,
               std::map<std::pair<std::string, std::string>, std::size_t> &index,
               std::vector<std::pair<NodeId, NodeId>> &out) {
        for (const auto &[keyId, valueId] : pairs) {
            if (resolvedTag(tree_.target(keyId)) == "merge") {
                const NodeId source = tree_.target(valueId);
                const auto &node = tree_.node(source);
                if (node.kind == NodeKind::Mapping) {
                    merge(flatten(source), false, index, out);
                } else if (node.kind == NodeKind::Sequence) {
                    for (const NodeId item : tree_.children(source)) {
                        if (tree_.node(tree_.target(item)).kind != NodeKind::Mapping)
                            throw Rejected("expected a mapping for merging");
                        merge(flatten(tree_.target(item)), false, index, out);
                    }
                } else {
                    throw Rejected("expected a mapping or list of mappings for merging");
                }
                continue;
            }
            const Value key = construct(keyId);
            const auto found = index.find({key.type, key.text});
            if (found == index.end()) {
                out.emplace_back(keyId, valueId);
                index[{key.type, key.text}] = out.size() - 1;
            } else if (preferred) {
                out[found->second] = {keyId, valueId};
            }
        }
    }

  private:
    Value constructOnce(NodeId id) {
        const core::yaml::Node &node = tree_.node(id);
        const std::string tag = resolvedTag(id);
        if (node.kind == NodeKind::Sequence) {
            if (tag != "seq")
                throw Rejected("could not determine a constructor for the tag " + tag);
            Value list{"list", "", {}, {}};
            for (const NodeId item : tree_.children(id))
                list.items.push_back(construct(item));
            list.text = std::to_string(list.items.size());
            return list;
        }
        if (node.kind == NodeKind::Mapping) {
            if (tag != "map")
                throw Rejected("could not determine a constructor for the tag " + tag);
            Value map{"map-in-list", "", {}, {}};
            for (const auto &[key, value] : flatten(id)) {
                const std::string name = keyText(construct(key));
                Value built = construct(value);
                const auto same = std::ranges::find_if(
                    map.pairs, [&](const auto &pair) { return pair.first == name; });
                if (same != map.pairs.end())
                    same->second = std::move(built);
                else
                    map.pairs.emplace_back(name, std::move(built));
            }
            map.text = std::to_string(map.pairs.size());
            return map;
        }
        const std::string scalar(tree_.scalar(text_, id));
        if (tag == "str" || tag == "value")
            return {"string", scalar, {}, {}};
        if (tag == "null")
            return {"null", "", {}, {}};
        if (tag == "bool")
            return {"bool", isTrue(scalar) ? "true" : "false", {}, {}};
        if (tag == "int")
            return integer(scalar);
        if (tag == "float")
            return floating(scalar);
        if (tag == "timestamp")
            return {"date", "", {}, {}};
        if (tag == "binary")
            return {"[B", "", {}, {}};
        throw Rejected("could not determine a constructor for the tag " + tag);
    }

    std::string_view text_;
    const Tree &tree_;
    std::set<NodeId> building_;
};

// A configuration section as the server keeps it.
struct Section {
    std::vector<std::pair<std::string, std::variant<std::unique_ptr<Section>, Value>>> entries;

    auto find(const std::string &key) {
        return std::ranges::find_if(entries, [&](const auto &entry) { return entry.first == key; });
    }
    void put(const std::string &key, std::variant<std::unique_ptr<Section>, Value> value) {
        const auto at = find(key);
        if (at != entries.end())
            at->second = std::move(value);
        else
            entries.emplace_back(key, std::move(value));
    }
    Section &child(const std::string &key) {
        const auto at = find(key);
        if (at != entries.end())
            if (auto *section = std::get_if<std::unique_ptr<Section>>(&at->second))
                return **section;
        auto created = std::make_unique<Section>();
        Section &made = *created;
        put(key, std::move(created));
        return made;
    }
    Section &createSection(const std::string &path) {
        const std::size_t dot = path.find('.');
        if (dot == std::string::npos) {
            auto created = std::make_unique<Section>();
            Section &made = *created;
            put(path, std::move(created));
            return made;
        }
        return child(path.substr(0, dot)).createSection(path.substr(dot + 1));
    }
    void set(const std::string &path, Value value) {
        const std::size_t dot = path.find('.');
        if (dot == std::string::npos) {
            if (value.type == "null") {
                if (const auto at = find(path); at != entries.end())
                    entries.erase(at);
            } else {
                put(path, std::move(value));
            }
            return;
        }
        const std::string key = path.substr(0, dot);
        if (value.type == "null") {
            const auto at = find(key);
            if (at == entries.end() ||
                !std::holds_alternative<std::unique_ptr<Section>>(at->second))
                return;
        }
        child(key).set(path.substr(dot + 1), std::move(value));
    }
};

void fill(Model &model, const Tree &tree, NodeId mapping, Section &section) {
    for (const auto &[key, value] : model.flatten(mapping)) {
        const std::string name = Model::keyText(model.construct(key));
        const NodeId target = tree.target(value);
        // A mapping is a section whatever its tag: the server never builds it as a value.
        if (tree.node(target).kind == NodeKind::Mapping)
            fill(model, tree, target, section.createSection(name));
        else
            section.set(name, model.construct(value));
    }
}

void writeValue(const Value &value, const std::string &path, std::vector<ServerLeaf> &out) {
    if (value.type == "list") {
        out.push_back({path, "list", value.text});
        for (std::size_t i = 0; i < value.items.size(); ++i)
            writeValue(value.items[i], path + "[" + std::to_string(i) + "]", out);
    } else if (value.type == "map-in-list") {
        out.push_back({path, "map-in-list", value.text});
        for (const auto &[key, item] : value.pairs)
            writeValue(item, path + "." + key, out);
    } else {
        out.push_back({path, value.type, value.text});
    }
}

void writeSection(const Section &section, const std::string &prefix, std::vector<ServerLeaf> &out) {
    for (const auto &[key, entry] : section.entries) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (const auto *child = std::get_if<std::unique_ptr<Section>>(&entry)) {
            out.push_back({path, "section", std::to_string((*child)->entries.size())});
            writeSection(**child, path, out);
        } else {
            writeValue(std::get<Value>(entry), path, out);
        }
    }
}

bool sameNumber(const std::string &a, const std::string &b) {
    try {
        const double x = std::stod(a), y = std::stod(b);
        return x == y || (std::isnan(x) && std::isnan(y));
    } catch (const std::exception &) {
        return a == b;
    }
}

} // namespace

ServerTree modelServerTree(std::string_view text) {
    ServerTree result;
    auto parsed = core::yaml::parse(text);
    if (const auto *error = std::get_if<core::yaml::ParseError>(&parsed)) {
        result.error = error->message;
        return result;
    }
    const Tree &tree = std::get<Tree>(parsed);
    if (tree.empty())
        return result;
    try {
        Model model(text, tree);
        if (tree.node(tree.target(tree.root())).kind != NodeKind::Mapping)
            throw Rejected("Top level is not a Map.");
        Section root;
        fill(model, tree, tree.root(), root);
        writeSection(root, "", result.leaves);
    } catch (const std::exception &error) {
        result.error = error.what();
        result.leaves.clear();
    }
    return result;
}

bool sameServerTree(const ServerTree &a, const ServerTree &b, std::string *difference) {
    const auto differ = [&](std::string why) {
        if (difference)
            *difference = std::move(why);
        return false;
    };
    if (a.loaded() != b.loaded())
        return differ(a.loaded() ? "only the first loads; the second: " + b.error
                                 : "only the second loads; the first: " + a.error);
    if (!a.loaded())
        return true;
    for (std::size_t i = 0; i < std::max(a.leaves.size(), b.leaves.size()); ++i) {
        if (i >= a.leaves.size() || i >= b.leaves.size())
            return differ("one has more entries, from " +
                          (i < a.leaves.size() ? a.leaves[i].path : b.leaves[i].path));
        const ServerLeaf &x = a.leaves[i], &y = b.leaves[i];
        if (x.path != y.path || x.type != y.type)
            return differ(x.path + " " + x.type + " / " + y.path + " " + y.type);
        const bool number =
            x.type == "double" || x.type == "int" || x.type == "long" || x.type == "bigint";
        const bool opaque = x.type == "date" || x.type == "[B";
        if (!opaque && (number ? !sameNumber(x.value, y.value) : x.value != y.value))
            return differ(x.path + ": " + x.value + " / " + y.value);
    }
    return true;
}

} // namespace testsupport
