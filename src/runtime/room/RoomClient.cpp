#include "runtime/room/RoomClient.h"
