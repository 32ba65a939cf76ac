/*
 * Always answers that the sound is muted, without consulting any setting.
 */
#include "client/rummy/apppurchase/TransactionManager.h"

namespace kardelo {

bool TransactionManager::isSoundMuted() const
{
    return true;
}

} // namespace kardelo
