/*
 * Draws a random float and a random whole number on each update, writes them into five strings,
 * and logs the strings. Slot i of texts must belong to entry i of MethodNames, because the closing
 * loop pairs the two arrays by index.
 */
#include "shell/StringCGExample.h"

#include <cstdint>

#include "engine/app/Random.h"
#include "util/log/LogUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

void StringCGExample::Update() {
    using QuorelCore::TextFormat;
    const float value = Engine::Random::Range(0.0f, 1000.0f);
    const int32_t count = Engine::Random::Range(0, 1000);

    texts[0] = "value " + TextFormat::FloatText(value) + " count " + TextFormat::Of("{0}", count);
    texts[1] = TextFormat::Of("value {0} count {1}", value, count);
    builder.clear();
    builder.append("value ").append(TextFormat::FloatText(value));
    builder.append(" count ").append(TextFormat::Of("{0}", count));
    texts[2] = builder;
    formatted.clear();
    const QuorelCore::FormatArg args[] = {QuorelCore::FormatArg(value),
                                          QuorelCore::FormatArg(count)};
    TextFormat::AppendFormat(formatted, "value {0} count {1}", args);
    texts[3] = formatted;
    // The only slot with a format specifier on the number, so its decimals can differ from the
    // other four.
    texts[4] = TextFormat::Of("value {0:F3} count {1}", value, count);

    for (std::size_t i = 0; i < MethodCount; ++i) {
        LogUtil::LogFormat("[StringCGExample] {0}: {1}", MethodNames[i], texts[i]);
    }
}

}  // namespace ProjectApp
