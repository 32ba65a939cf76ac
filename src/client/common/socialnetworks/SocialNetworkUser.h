#pragma once

#include "client/common/socialnetworks/SocialNetworkSettings.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace kardelo {

/// A user of a social network, whose details are fetched when somebody first waits for them.
class SocialNetworkUser : public Object {
public:
    using Listener = Callback<const Ref<SocialNetworkUser>&>;

    explicit SocialNetworkUser(QString id = {}, QString name = {}, QString firstName = {}, QString lastName = {},
                               QString imageURL = {}, Value rawData = {});

    /// Whether the details are in.
    bool initialized() const { return _initialized; }
    const QString& id() const { return _id; }
    const QString& name() const { return _name; }
    const QString& firstName() const { return _firstName; }
    const QString& lastName() const { return _lastName; }
    const QString& imageURL() const { return _imageURL; }
    const Value& rawData() const { return _rawData; }

    // The rest is for connectors.

    const std::vector<unsigned>& fieldsToGetData() const { return _fieldsToGetData; }
    void setData(QString name, QString firstName, QString lastName, QString imageURL, Value rawData);
    /// Calls the listener once the details are in, asking the network for them unless they are already.
    void addInitCompleteListener(const Listener& listener);

private:
    void onData(const Value& data);

    QString _id;
    QString _name;
    QString _firstName;
    QString _lastName;
    QString _imageURL;
    Value _rawData;
    bool _initialized = false;
    std::vector<unsigned> _fieldsToGetData{SocialNetworkSettings::FIELD_FIRST_NAME,
                                           SocialNetworkSettings::FIELD_LAST_NAME,
                                           SocialNetworkSettings::FIELD_IMAGE_URL};
    std::vector<Listener> _initCompleteListeners;
};

} // namespace kardelo
