// The preferred faces a window asks for: only those the machine has, in the preferred order.
#include "widgets/InstalledFamilies.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

namespace {

TEST(InstalledFamilies, KeepsTheInstalledFamiliesInTheirOrderAndDropsTheMissing) {
    const QStringList machine = QFontDatabase::families();
    ASSERT_GE(machine.size(), 2) << "the test needs two installed families";
    const QString missing = QStringLiteral("No Such Face 7f3a");
    const QString first = machine.at(1), second = machine.at(0);
    EXPECT_EQ(installedFamilies({missing, first, missing, second}), (QStringList{first, second}));
    // Family names are matched as fontconfig matches them, without regard to case.
    EXPECT_EQ(installedFamilies({missing, first.toUpper()}), QStringList{first.toUpper()});
}

TEST(InstalledFamilies, KeepsTheWholeListWhenTheMachineHasNoneOfIt) {
    const QStringList none{QStringLiteral("No Such Face 7f3a"), QStringLiteral("Nor This One 91c2")};
    EXPECT_EQ(installedFamilies(none), none);
}

} // namespace
