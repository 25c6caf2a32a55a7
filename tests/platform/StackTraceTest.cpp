/*
 * Checks that a captured stack begins at the right function, that its text has one line per frame,
 * and that exception text says where the exception was raised or caught. The probe functions
 * capture, raise or describe from known frames, and the tests compare the first lines of the
 * resulting text with the probes' names. The two line helpers cut that text apart. An exception
 * raised through Raise is expected to bring its own stack, while one thrown plainly gets the stack
 * of the place that asked for its text.
 */
#include "engine/time/StackTrace.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/time/CallbackGuard.h"
#include "engine/time/ThrowSite.h"

// Named, not anonymous, so that the test program exports these functions and
// a stack can name them; each does something after its call so that the call
// is not made a jump.
namespace StackTraceProbe {

// Volatile, so that the writes to it have to stay in an optimised build; a plain int that nothing
// reads could lose them, and with them the work that follows each call.
volatile int sink = 0;

// Kept out of line so that it has a frame of its own. With skip 0 this function is the first frame
// of the trace, with skip 1 its caller is.
[[gnu::noinline]] Engine::StackTrace CaptureHere(int skip) {
    Engine::StackTrace trace = Engine::StackTrace::Capture(skip);
    sink = sink + 1;
    return trace;
}

// Passes 1 to leave out the frame of CaptureHere, so the trace starts here, as if this function
// had captured it itself.
[[gnu::noinline]] Engine::StackTrace CaptureThroughHelper() {
    Engine::StackTrace trace = CaptureHere(1);
    sink = sink + 1;
    return trace;
}

// The write comes before the raise, since nothing after the raise would run.
[[gnu::noinline]] void RaiseHere() {
    sink = sink + 1;
    Engine::Raise<std::out_of_range>("raised here");
}

[[gnu::noinline]] std::string DescribeHere(const std::exception& e) {
    std::string text = Engine::CallbackGuard::ExceptionText(e);
    sink = sink + 1;
    return text;
}

// Has to be called while a handler is active: std::current_exception gives a null pointer when no
// exception is being handled.
[[gnu::noinline]] std::string DescribeCurrentHere() {
    std::string text = Engine::CallbackGuard::ExceptionText(std::current_exception());
    sink = sink + 1;
    return text;
}

}  // namespace StackTraceProbe

namespace {

// Text without a newline comes back whole, since find then gives npos and substr takes that as the
// rest.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}
// Counts from 0 and gives an empty string when the text has too few lines. For "a\nb" and index 1
// the newline is found at 1, begin becomes 2 and the result is "b".
std::string Line(const std::string& text, int index) {
    std::size_t begin = 0;
    for (int i = 0; i < index && begin != std::string::npos; ++i) {
        begin = text.find('\n', begin);
        begin = begin == std::string::npos ? begin : begin + 1;
    }
    return begin == std::string::npos ? "" : FirstLine(text.substr(begin));
}

TEST(StackTraceTest, StartsAtTheCallerOfCaptureAndNamesExportedFunctions) {
    const Engine::StackTrace trace = StackTraceProbe::CaptureHere(0);
    ASSERT_FALSE(trace.Empty());
    const std::string first = FirstLine(trace.Text());
    // Position 0 is asked for, not just a match, so a frame of the capturing code above
    // CaptureHere would fail this. The offset after "+0x" changes with the build and is left
    // unchecked.
    EXPECT_EQ(0u, first.find("  at StackTraceProbe::CaptureHere(int)+0x")) << first;
    EXPECT_NE(std::string::npos, first.find("(platform_tests+0x")) << first;
}

TEST(StackTraceTest, SkipLeavesOutTheFramesAboveTheCaller) {
    const Engine::StackTrace trace = StackTraceProbe::CaptureThroughHelper();
    const std::string first = FirstLine(trace.Text());
    EXPECT_EQ(0u, first.find("  at StackTraceProbe::CaptureThroughHelper()+0x")) << first;
    // Both stacks hold one probe frame above this test: CaptureHere in the direct call,
    // CaptureThroughHelper in the other, whose extra frame was skipped. The depths are therefore
    // equal.
    EXPECT_EQ(StackTraceProbe::CaptureHere(0).Depth(), trace.Depth());
}

TEST(StackTraceTest, EveryFrameIsOneLine) {
    const Engine::StackTrace trace = StackTraceProbe::CaptureHere(0);
    const std::string text = trace.Text();
    std::size_t lines = 0;
    // Each step goes just past a newline, so the walk ends when the last frame's newline is the
    // final character. Two lines of 7 characters are visited at 0 and 7, and 14 is the size.
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        EXPECT_EQ(0u, text.compare(at, 5, "  at ")) << text.substr(at);
        ++lines;
    }
    EXPECT_EQ(trace.Depth(), lines);
    EXPECT_TRUE(Engine::StackTrace().Text().empty());
}

TEST(StackTraceTest, ARaisedExceptionIsCaughtAsItsTypeAndCarriesWhereItWasRaised) {
    try {
        StackTraceProbe::RaiseHere();
        FAIL() << "nothing thrown";
    } catch (const std::out_of_range& e) {
        const std::string text = StackTraceProbe::DescribeHere(e);
        EXPECT_EQ("std::out_of_range: raised here", FirstLine(text));
        EXPECT_EQ("Stack where raised:", Line(text, 1));
        EXPECT_EQ(0u, Line(text, 2).find("  at StackTraceProbe::RaiseHere()+0x")) << text;
    }
}

TEST(StackTraceTest, AnExceptionRaisedWithoutRaiseShowsTheFramesThatCaughtIt) {
    try {
        throw std::runtime_error("plain");
    } catch (const std::exception& e) {
        const std::string text = StackTraceProbe::DescribeHere(e);
        EXPECT_EQ("std::runtime_error: plain", FirstLine(text));
        EXPECT_EQ("Stack where caught:", Line(text, 1));
        // A plain throw keeps no stack, so the top frame is the probe that asked for the text from
        // inside the handler.
        EXPECT_EQ(0u, Line(text, 2).find("  at StackTraceProbe::DescribeHere")) << text;
    }
}

TEST(StackTraceTest, TheTextOfACaughtExceptionPointerHasItsStackToo) {
    // Indexed by the loop counter below: the expected first line, then the heading over the stack.
    // The order has to match the order of the throws.
    const std::string cases[][2] = {{"std::runtime_error: plain", "Stack where caught:"},
                                    {"std::out_of_range: raised here", "Stack where raised:"},
                                    {"unknown exception", "Stack where caught:"}};
    for (int i = 0; i < 3; ++i) {
        try {
            if (i == 0) {
                throw std::runtime_error("plain");
            }
            if (i == 1) {
                StackTraceProbe::RaiseHere();
            }
            // Reached only for i of 2, as the earlier cases have already thrown. An int has no
            // what() to show, hence "unknown exception".
            throw 7;
        } catch (...) {
            const std::string text = StackTraceProbe::DescribeCurrentHere();
            EXPECT_EQ(cases[i][0], FirstLine(text));
            EXPECT_EQ(cases[i][1], Line(text, 1));
            EXPECT_EQ(0u, Line(text, 2).find("  at ")) << text;
        }
    }
}

}  // namespace
