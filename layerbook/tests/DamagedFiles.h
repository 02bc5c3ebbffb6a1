#pragma once
// Damaged forms of a valid sample file, for the readers' robustness tables: each Damage hands
// every form it makes of the sample to a check.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace Voxels::Testing
{
using FormCheck = std::function<void(const std::string& form)>;

struct Damage
{
    std::string name;
    std::function<void(const std::string& sample, const FormCheck& check)> forms;

    friend void PrintTo(const Damage& damage, std::ostream* stream) { *stream << damage.name; }
};

inline Damage CutAtEveryByte()
{
    return {"CutAtEveryByte", [](const std::string& sample, const FormCheck& check) {
                for (std::size_t length = 0; length < sample.size(); ++length)
                {
                    check(sample.substr(0, length));
                }
            }};
}

// One bit of every byte in turn.
inline Damage BitFlip(int bit)
{
    return {"BitFlip" + std::to_string(bit), [bit](const std::string& sample, const FormCheck& check) {
                std::string text = sample;
                for (char& c : text)
                {
                    c = static_cast<char>(c ^ (1 << bit));
                    check(text);
                    c = static_cast<char>(c ^ (1 << bit));
                }
            }};
}
// Each form must read safely; a failing form is shown with its number.
inline void ExpectEveryFormSafe(const Damage& damage, const std::string& sample,
                                const std::function<testing::AssertionResult(const std::string& form)>& readsSafely)
{
    ASSERT_TRUE(readsSafely(sample));
    std::size_t forms = 0;
    damage.forms(sample, [&](const std::string& form) {
        ++forms;
        ASSERT_TRUE(readsSafely(form)) << "form " << forms << ":\n" << form.substr(0, 2000);
    });
    EXPECT_GT(forms, 0u);
}
} // namespace Voxels::Testing
