#include "GatheredReport.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Test
{
// What sets gtest's two formats apart: where a child's report holds its run (between the first
// `opens` after `root` and the last `closes`), and the text the gathered report puts around the
// runs and between them. A run's entry holds one suite with one case; a failure of the run's
// process goes in after the case's content, which ends with `runEnd`. In XML a case without
// content ends shorter, with `emptyRunEnd`, and takes the longer end first.
struct ReportFormat
{
    std::string_view name;
    std::string_view root;
    char opens;
    std::string_view closes;
    std::string_view separator;
    std::string_view head;
    std::string_view tail;
    std::string_view passedRun; // the entry of a run that passed, for one whose process left none
    std::string_view failureCount; // what comes before the suite entry's count of failures
    std::string_view failure;
    std::string_view runEnd;
    std::string_view emptyRunEnd;
};

namespace
{
constexpr ReportFormat formats[] = {
    {"xml", "<testsuites", '>', "</testsuites>", "\n  ",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="{tests}" failures="{failures}" disabled="0" errors="0" time="{seconds}" name="AllTests">
  )",
     "\n</testsuites>\n",
     R"(<testsuite name="{suite}" tests="1" failures="0" disabled="0" skipped="0" errors="0" time="0">
    <testcase name="{test}" status="run" result="completed" time="0" classname="{suite}" />
  </testsuite>)",
     " failures=\"", R"(
      <failure message="{message}" type=""><![CDATA[{message}]]></failure>)",
     "\n    </testcase>\n  </testsuite>", " />\n  </testsuite>"},
    {"json", "\"testsuites\":", '[', "]", ",\n    ",
     R"({
  "tests": {tests},
  "failures": {failures},
  "disabled": 0,
  "errors": 0,
  "time": "{seconds}s",
  "name": "AllTests",
  "testsuites": [
    )",
     "\n  ]\n}\n",
     R"({
      "name": "{suite}",
      "tests": 1,
      "failures": 0,
      "disabled": 0,
      "errors": 0,
      "time": "0s",
      "testsuite": [
        {
          "name": "{test}",
          "status": "RUN",
          "result": "COMPLETED",
          "time": "0s",
          "classname": "{suite}"
        }
      ]
    })",
     "\"failures\": ", R"(,
          "failures": [
            {
              "failure": "{message}",
              "type": ""
            }
          ])",
     "\n        }\n      ]\n    }", ""},
};

std::string Fill(std::string_view pattern, const std::vector<std::pair<std::string_view, std::string>>& values)
{
    std::string text(pattern);
    for (const auto& [key, value] : values)
    {
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

std::string Trimmed(std::string_view text)
{
    const auto begin = text.find_first_not_of(" \n");
    if (begin == std::string_view::npos)
    {
        return {};
    }
    return std::string(text.substr(begin, text.find_last_not_of(" \n") + 1 - begin));
}

// Where gtest itself would write the report: test_detail.<format> without a location, and in a
// folder (a location ending in "/") a file named after the program, numbered past those there.
std::filesystem::path ReportPath(std::string_view format, const std::string& location, const std::string& program)
{
    const std::string extension = "." + std::string(format);
    if (location.empty())
    {
        return "test_detail" + extension;
    }
    if (!location.ends_with('/'))
    {
        return location;
    }
    const std::string name = location + std::filesystem::path(program).filename().string();
    std::filesystem::path path = name + extension;
    for (int number = 1; std::filesystem::exists(path); ++number)
    {
        path = name + "_" + std::to_string(number) + extension;
    }
    return path;
}

// Whether the first count of failures in a run's entry, its suite's, is 0.
bool CountsNoFailure(const ReportFormat& format, const std::string& run)
{
    const auto count = run.find(format.failureCount);
    const auto digits = count == std::string::npos ? count : count + format.failureCount.size();
    return digits != std::string::npos && run.compare(digits, 1, "0") == 0 &&
           !std::isdigit(static_cast<unsigned char>(run[digits + 1]));
}

// The entry of a failed run of test that holds the one failure given: the run's own entry, if it
// counts no failure and is laid out as gtest lays it out, or else one made for the run.
std::string FailedRun(const ReportFormat& format, std::string run, const std::string& test, const std::string& message)
{
    const auto endsEmpty = [&] { return !format.emptyRunEnd.empty() && run.ends_with(format.emptyRunEnd); };
    if (!CountsNoFailure(format, run) || !(run.ends_with(format.runEnd) || endsEmpty()))
    {
        const auto dot = test.find('.');
        run = Fill(format.passedRun, {{"{suite}", test.substr(0, dot)}, {"{test}", test.substr(dot + 1)}});
    }
    if (endsEmpty())
    {
        // XML: the case's element, `<testcase ... />`, is given its end tag.
        run.replace(run.size() - format.emptyRunEnd.size(), std::string::npos, ">" + std::string(format.runEnd));
    }
    run.insert(run.size() - format.runEnd.size(), Fill(format.failure, {{"{message}", message}}));
    run[run.find(format.failureCount) + format.failureCount.size()] = '1';
    return run;
}
} // namespace

GatheredReport::GatheredReport(const std::string& outputFlag, const std::string& program,
                               std::filesystem::path children)
    : m_children(std::move(children))
{
    const auto colon = outputFlag.find(':');
    const auto format = std::ranges::find(formats, std::string_view(outputFlag).substr(0, colon), &ReportFormat::name);
    if (format == std::end(formats))
    {
        return;
    }
    m_format = &*format;
    const std::string location = colon == std::string::npos ? std::string() : outputFlag.substr(colon + 1);
    m_path = ReportPath(format->name, location, program);
}

std::vector<std::string> GatheredReport::ChildArguments() const
{
    if (m_format == nullptr)
    {
        return {};
    }
    return {"--gtest_output=" + std::string(m_format->name) + ":" + (m_children / "run").string()};
}

bool GatheredReport::Add(const std::string& test, const ProcessEnd& ending)
{
    if (m_format == nullptr)
    {
        return ending.Passed();
    }
    std::string report;
    {
        std::ifstream stream(m_children / "run");
        report.assign(std::istreambuf_iterator<char>(stream), {});
    }
    // A run that leaves no report must not pass for the one before it.
    std::error_code ignored;
    std::filesystem::remove(m_children / "run", ignored);

    const auto root = report.find(m_format->root);
    const auto begin = root == std::string::npos ? root : report.find(m_format->opens, root);
    const auto end = report.rfind(m_format->closes);
    std::string run = begin != std::string::npos && end != std::string::npos && end > begin
                          ? Trimmed(std::string_view(report).substr(begin + 1, end - begin - 1))
                          : std::string();
    const bool reportedPass = CountsNoFailure(*m_format, run);
    const bool passed = reportedPass && ending.Passed();
    if (run.empty())
    {
        run = FailedRun(*m_format, run, test, "The case's process " + ending.Described() + " and left no report.");
    }
    else if (reportedPass && !passed)
    {
        // gtest reported a pass, but the process failed after it (LeakSanitizer at exit, a static
        // destructor that crashed) or ended before gtest had finished its run.
        run = FailedRun(*m_format, std::move(run), test,
                        "The case's process " + ending.Described() + (ending.finished ? " after its report." : "."));
    }
    m_runs.push_back(std::move(run));
    m_failures += passed ? 0 : 1;
    return passed;
}

void GatheredReport::Write() const
{
    if (m_format == nullptr)
    {
        return;
    }
    std::ostringstream seconds;
    seconds.precision(3);
    seconds << std::fixed << std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    std::string text = Fill(m_format->head, {{"{tests}", std::to_string(m_runs.size())},
                                             {"{failures}", std::to_string(m_failures)},
                                             {"{seconds}", seconds.str()}});
    for (std::size_t index = 0; index < m_runs.size(); ++index)
    {
        text += (index == 0 ? "" : std::string(m_format->separator)) + m_runs[index];
    }
    text += m_format->tail;

    std::error_code ignored;
    if (m_path.has_parent_path())
    {
        std::filesystem::create_directories(m_path.parent_path(), ignored);
    }
    std::ofstream stream(m_path, std::ios::trunc);
    if (!(stream << text).flush())
    {
        throw std::runtime_error("The report could not be written to " + m_path.string() + ".");
    }
}
} // namespace Test
