import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './screens/app';
import './screens/style/index.css';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
