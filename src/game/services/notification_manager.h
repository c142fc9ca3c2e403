#pragma once

namespace zy {

// The moments at which a phone could schedule a notification. No platform of ours does.
class NotificationManager {
public:
    static NotificationManager& GetInstance() {
        static NotificationManager instance;
        return instance;
    }

    void ClearAllScheduledNotification() {}
    void ClearScheduledNotificationForMission() {}
    void SendNotificationForMission() {}
    void SendLocalNotificationForEquip() {}
    void SendLocalNotificationForBoss() {}
};

}  // namespace zy
