#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace QuorelCore {

// Raised by composite formatting on a malformed format text or a placeholder
// index without an argument, as the original platform did.
class FormatException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FormatArg;

// A type of the system that formats itself provides
//   void AppendFormatted(std::string& out, std::string_view spec, const T& value)
// found by argument-dependent lookup.
template <class T>
concept SelfFormatting = requires(std::string& out, std::string_view spec, const T& value) {
    AppendFormatted(out, spec, value);
};

// One argument of a composite format: a number, flag, text, payload or a
// self-formatting value. Holds a view of the value; it does not outlive the call.
class FormatArg {
  public:
    enum class Kind { Null, Bool, Char, Signed, Unsigned, Float, Double, Text, Any, Custom };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v) {}
    FormatArg(char v) : kind_(Kind::Char), signed_(v) {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::Signed), signed_(v), bits_(8 * sizeof(T)) {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
        FormatArg(T v)
        : kind_(Kind::Unsigned), unsigned_(v) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v)
        : kind_(Kind::Signed), signed_(static_cast<int64_t>(v)), bits_(8 * sizeof(T)) {}
    FormatArg(float v) : kind_(Kind::Float), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    // Only a real std::any: anything else converted to one would dangle.
    template <class T>
    requires std::is_same_v<T, std::any> FormatArg(const T& v) : kind_(Kind::Any), any_(&v) {}
    template <class T>
    requires SelfFormatting<T> FormatArg(const T& v)
        : kind_(Kind::Custom),
          custom_(&v),
          customFn_([](std::string& out, std::string_view spec, const void* p) {
              AppendFormatted(out, spec, *static_cast<const T*>(p));
          }) {}

    Kind kind() const { return kind_; }
    // Appends the value's text under a format spec ("X2", "0.00", "F3" …; empty: general).
    void AppendTo(std::string& out, std::string_view spec) const;

  private:
    Kind kind_ = Kind::Null;
    int64_t signed_ = 0;
    // The width of a signed argument's own type: a negative value's hex text shows it.
    int bits_ = 64;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string_view text_;
    const std::any* any_ = nullptr;
    const void* custom_ = nullptr;
    void (*customFn_)(std::string&, std::string_view, const void*) = nullptr;
};

// The original platform's composite formatting, culture-invariant:
// "{index[,alignment][:spec]}" placeholders, "{{" and "}}" escapes.
class TextFormat {
  public:
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <class... A>
    static std::string Of(std::string_view format, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
    }
    static void AppendFormat(std::string& out, std::string_view format,
                             std::span<const FormatArg> args);

    // General text of a double: 15 significant digits, no trailing zeros,
    // exponent form ("1E-05", "1E+15") outside [0.0001, 1e15).
    static std::string DoubleText(double value);
    // General text of a float: 7 significant digits, same rules.
    static std::string FloatText(float value);
    // Text of a boolean as the platform writes it: "True" / "False".
    static std::string_view BoolText(bool value) { return value ? "True" : "False"; }

    // Number texts under a standard ("D4", "X2", "F3", "N0", "G", "E2", "P1")
    // or custom ("00", "0.00", "#,##0.##") numeric format.
    // typeBits: the width of the value's own type; a negative value's hexadecimal text is its
    // two's complement in that width ((int16_t)-1 gives "FFFF").
    static void AppendSigned(std::string& out, int64_t value, std::string_view spec,
                             int typeBits = 64);
    static void AppendUnsigned(std::string& out, uint64_t value, std::string_view spec);
    static void AppendDouble(std::string& out, double value, std::string_view spec,
                             int precision = 15);
};

}  // namespace QuorelCore
