// The settings page as the frame mounts it.
export { SettingsPage } from './settings-page';
