#pragma once

#include <string>

#include "engine/content/Reflection.h"

#include <nlohmann/json.hpp>

namespace jsontest {

// Whether two parsed trees are the same value of the same kind all the way down, member order included
// (the library's own equality takes 5, 5u and 5.0 for one another). Where they differ goes into where.
inline bool SameJson(const engine::Json& a, const engine::Json& b, std::string& where,
                     const std::string& at = "$") {
    if (a.type() != b.type()) {
        where = at + ": " + a.type_name() + " against " + b.type_name();
        return false;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            where = at + ": member counts differ";
            return false;
        }
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key()) {
                where = at + ": member " + x.key() + " against " + y.key();
                return false;
            }
            if (!SameJson(*x, *y, where, at + "." + x.key())) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            where = at + ": lengths differ";
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameJson(a[i], b[i], where, at + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    if (a != b) {
        where = at + ": " + a.dump() + " against " + b.dump();
        return false;
    }
    return true;
}

}  // namespace jsontest
