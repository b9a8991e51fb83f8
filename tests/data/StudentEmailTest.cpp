// What an e-mail address is, as the student window and a class list's Email column take it.

#include "data/StudentEmail.h"

#include <gtest/gtest.h>

namespace {

TEST(StudentEmail, AnAddressIsNameAtDomain) {
    const struct {
        const char* text;
        bool address;
    } cases[] = {{"ann@school.org", true},  {"a.b+c@mail.school.org", true}, {"zoë@école.fr", true},
                 {"ann@", false},           {"ann", false},                  {"ann@school", false},
                 {"ann @school.org", false}, {"ann@@school.org", false},      {"@school.org", false},
                 {"ann@school.", false},    {"", false}};
    for (const auto& c : cases) EXPECT_EQ(email::IsAddress(QString::fromUtf8(c.text)), c.address) << c.text;
    EXPECT_FALSE(email::IsAddress(QString(250, 'a') + "@b.org")) << "longer than an address may be";
}

}  // namespace
