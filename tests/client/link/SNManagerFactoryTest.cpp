/*
 * Checks that the factory gives no manager before a login option is chosen, then makes the one
 * that fits and keeps it when the option changes.
 */
#include "client/rummy/externals/SNManagerFactory.h"

#include "client/Global.h"
#include "client/rummy/core/utils/Const.h"
#include "support/RuntimeTest.h"

namespace kardelo {
namespace {

using SNManagerFactoryTest = RuntimeTest;

TEST_F(SNManagerFactoryTest, TheFirstChosenLoginKindFixesTheManager)
{
    const std::pair<int, QString> CASES[] = {
        {Const::FB_LOGIN_OPTION, "NewFBManager"},
        {Const::ANDROID_LOGIN_OPTION, "AndiGuestManager"},
        {Const::IPHONE_LOGIN_OPTION, "IosGuestManager"},
    };
    for (const auto& [loginOption, className] : CASES) {
        // Both values outlive a round; without this reset the manager of the round before would
        // come back.
        SNManagerFactory::setSNManager(nullptr);
        Global::get().loginOption = Global::NO_LOGIN_OPTION;
        EXPECT_FALSE(SNManagerFactory::getSNManager());

        Global::get().loginOption = loginOption;
        const Ref<SNManager> manager = SNManagerFactory::getSNManager();
        EXPECT_EQ(manager->className(), className);

        // Only the guest rounds really change the option here.
        Global::get().loginOption = Const::FB_LOGIN_OPTION;
        EXPECT_TRUE(SNManagerFactory::getSNManager() == manager);
    }
}

} // namespace
} // namespace kardelo
