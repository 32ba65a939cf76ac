/*
 * Opening plays the clip from frame 1 and runs `afterAnimComplete()` at once, without waiting for
 * the last frame; closing jumps to the first closing frame and leaves the rest to
 * `skipCloseAnim()` when the clip has played out.
 */
#include "client/rummy/ui/popups/AnimPopup.h"

#include "client/common/utils/UIUtils.h"

namespace kardelo {

void AnimPopup::playAnim()
{
    clip()->gotoAndPlay(1);
    afterAnimComplete();
}

void AnimPopup::playCloseAnim()
{
    clip()->gotoAndStop(FIRST_CLOSING_FRAME);
    UIUtils::playAnim(clip(), 1, {this, &AnimPopup::skipCloseAnim});
}

} // namespace kardelo
