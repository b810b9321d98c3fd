// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/problem_report.h"

#include <array>

namespace folder {
namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped, every
// other byte as it is.
void appendJsonString(std::string &out, std::string_view text) {
    constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string problemLines(const std::vector<Problem> &problems) {
    std::string out;
    for (const Problem &problem : problems) {
        out += problem.file;
        if (problem.line > 0)
            out += ":" + std::to_string(problem.line);
        out += ": ";
        out += problem.message;
        out += '\n';
    }
    return out;
}

std::string problemJson(const std::vector<Problem> &problems) {
    std::string out = "[";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        out += i == 0 ? "\n  {\"file\": " : ",\n  {\"file\": ";
        appendJsonString(out, problem.file);
        out += ", \"line\": " + std::to_string(problem.line) + ", \"entry\": ";
        appendJsonString(out, problem.entry);
        out += ", \"kind\": ";
        appendJsonString(out, problemCode(problem.kind));
        out += ", \"message\": ";
        appendJsonString(out, problem.message);
        out += '}';
    }
    out += problems.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace folder
