/*
 * Keeps one user's details and fetches them on demand: a listener makes the user ask the global
 * connector, whose answer comes to `onData`, where the connector parses it into the user and the
 * waiting listeners are called.
 */
#include "client/common/socialnetworks/SocialNetworkUser.h"

#include "client/common/OrvaneGlobal.h"
#include "client/common/socialnetworks/SocialNetworkConnector.h"

#include <algorithm>

namespace kardelo {

SocialNetworkUser::SocialNetworkUser(QString id, QString name, QString firstName, QString lastName, QString imageURL,
                                     Value rawData)
    : _id(std::move(id))
{
    setData(std::move(name), std::move(firstName), std::move(lastName), std::move(imageURL), std::move(rawData));
}

void SocialNetworkUser::setData(QString name, QString firstName, QString lastName, QString imageURL, Value rawData)
{
    _name = std::move(name);
    _firstName = std::move(firstName);
    _lastName = std::move(lastName);
    _imageURL = std::move(imageURL);
    _rawData = std::move(rawData);
}

void SocialNetworkUser::addInitCompleteListener(const Listener& listener)
{
    if (_initialized) {
        listener(this);
        return;
    }
    if (listener && std::ranges::count(_initCompleteListeners, listener) == 0)
        _initCompleteListeners.push_back(listener);
    // Each call made before the details are in sends a request, even when the listener is already
    // waiting.
    OrvaneGlobal::get().socialNetworkConnector->getDataForUser(_id, {this, &SocialNetworkUser::onData});
}

void SocialNetworkUser::onData(const Value& data)
{
    OrvaneGlobal::get().socialNetworkConnector->parseUserData(data, *this);
    _initialized = true;
    // The list is emptied first, so a second answer finds nobody to call twice.
    for (const Listener& listener : std::exchange(_initCompleteListeners, {}))
        listener(this);
}

} // namespace kardelo
