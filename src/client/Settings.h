#pragma once

namespace kardelo {

/// What each moment of the start-up adds to the progress, and the room group of single-round tables.
struct Settings {
    static constexpr int PRELOADER_FRIEND_LIST_LOAD_PERCENT = 10;
    static constexpr int PRELOADER_SFS_CONNECT_LOAD_PERCENT = 2;
    static constexpr int PRELOADER_SFS_LOGIN_LOAD_PERCENT = 2;
    static constexpr int PRELOADER_PLAYER_INFO_LOAD_PERCENT = 2;
    static constexpr int PRELOADER_PENDING_GIFTS_LOAD_PERCENT = 3;
    static constexpr int PRELOADER_APP_USERS_LOAD_PERCENT = 10;
    static constexpr int PRELOADER_FRIEND_LIST_INIT_LOAD_PERCENT = 6;

    static constexpr auto ROOM_GROUP_ID_SINGLEROUND = "100";
};

} // namespace kardelo
