#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/VOStaticReader.h"
#include "util/json/JsonCodec.h"

namespace QuorelCore::Data {

// The checks tables run on their loaded rows (BaseDataVOModel::Validate). A
// broken invariant throws JsonError naming the row position and column, so
// the loader reports it as a configuration error at load instead of a reader
// failing on the row later.
class VOCheck {
  public:
    [[noreturn]] static void Fail(std::size_t position, std::string_view column,
                                  std::string_view message);
    [[noreturn]] static void FailTable(std::string_view message);

    static void That(bool holds, std::size_t position, std::string_view column,
                     std::string_view message) {
        if (!holds) {
            Fail(position, column, message);
        }
    }

    // Rows are given as the table's row list or as pointers to rows of a shared class.
    template <class V>
    static const V& Of(const V& row) {
        return row;
    }
    template <class V>
    static const V& Of(const V* row) {
        return *row;
    }

    template <class V>
    static void AtLeastRows(const std::vector<V>& rows, std::size_t count) {
        if (rows.size() < count) {
            FailRowCount("at least", count, rows.size());
        }
    }
    template <class V>
    static void ExactRows(const std::vector<V>& rows, std::size_t count) {
        if (rows.size() != count) {
            FailRowCount("exactly", count, rows.size());
        }
    }

    // Row i has id i + 1, so a lookup by id finds every number from 1 to the row count.
    template <class V>
    static void IdsRunFromOne(const std::vector<V>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            That(Of(rows[i]).id == static_cast<int32_t>(i) + 1, i, "id",
                 "ids must run 1, 2, 3 ...");
        }
    }

    // The column never falls from one row to the next (bands in ascending order).
    template <class V, class B, class T>
    static void Ascending(const std::vector<V>& rows, T B::*member, std::string_view column) {
        for (std::size_t i = 1; i < rows.size(); ++i) {
            That(Of(rows[i - 1]).*member <= Of(rows[i]).*member, i, column,
                 "must not fall below the row before");
        }
    }

    template <class T>
    static void Length(const std::vector<T>& values, std::size_t expected, std::size_t position,
                       std::string_view column) {
        That(values.size() == expected, position, column, LengthText(expected, values.size()));
    }

    template <class T>
    static void Within(T value, T low, T high, std::size_t position, std::string_view column) {
        That(value >= low && value <= high, position, column, WithinText(low, high));
    }

    // A two-element [low, high] range with low <= high.
    template <class T>
    static void Range(const std::vector<T>& range, std::size_t position, std::string_view column) {
        Length(range, 2, position, column);
        That(range[0] <= range[1], position, column, "the low end must not exceed the high end");
    }

    // Bands in ascending order, at least one, each with a two-element [low, high] range.
    template <class V, class B, class T, class R>
    static void RangedBands(const std::vector<V>& rows, T B::*band, std::string_view bandColumn,
                            std::vector<R> B::*range, std::string_view rangeColumn) {
        AtLeastRows(rows, 1);
        Ascending(rows, band, bandColumn);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Range(Of(rows[i]).*range, i, rangeColumn);
        }
    }

    // A row that a reader needs (a reward justification, a lookup by key).
    static void Required(bool present, std::string_view what) {
        if (!present) {
            FailTable(std::string(what) + " is missing");
        }
    }

    // An array constant of the table keeps the length its readers index by.
    template <class T>
    static void StaticLength(const VOStaticReader& read, std::string_view name,
                             const std::vector<T>& current, std::size_t length) {
        Length(read.Peek(name, current), length, read.PositionOf(name), "staticValue");
    }
    // A two-element range constant with low <= high.
    template <class T>
    static void StaticRange(const VOStaticReader& read, std::string_view name,
                            const std::vector<T>& current) {
        Range(read.Peek(name, current), read.PositionOf(name), "staticValue");
    }

  private:
    [[noreturn]] static void FailRowCount(std::string_view how, std::size_t expected,
                                          std::size_t got);
    static std::string LengthText(std::size_t expected, std::size_t got);
    static std::string WithinText(double low, double high);
};

}  // namespace QuorelCore::Data
